/*
 * Builds the account and the onboarding. composeAccount stacks a file secret store under the home
 * folder, a token source over shared defaults and that store, an auth repository against the API
 * URL from the environment, the two sign-in use cases, analytics with its event tracker, and the
 * authentication manager. composeOnboarding hands the onboarding window the shared defaults, that
 * event tracker and the clocks.
 */
#include "account/AuthenticationManager.h"
#include "app/root/Compositions.h"
#include "core/account/AccountRepositories.h"
#include "core/net/AnalyticsClient.h"
#include "core/net/BackendRepositories.h"
#include "core/net/EnvironmentVariables.h"
#include "core/storage/SharedDefaults.h"
#include "core/usecases/Event.h"
#include "core/usecases/UseCases.h"
#include "linux/FileSecretStore.h"
#include "onboarding/views/OnboardingWindowController.h"

namespace norv::app {

Account composeAccount(ObjectStore& store, const AssemblyEnvironment& environment, const Foundation& f) {
  // The token itself lives in the user's secret store.
  auto& secretStore = store.make<linux::FileSecretStore>(linux::secretStoreFolder(environment.home));
  // The token source is the only one built, so both sign-in use cases, the authentication manager
  // and the returned Account share it.
  auto& tokens = store.make<core::TokensDataSource>(f.sharedDefaults, secretStore);
  auto& authRepository = store.make<core::AuthRepository>(f.http, tokens, core::EnvironmentVariables::newApiURL());
  auto& signInWithToken = store.make<core::SignInWithAccessTokenUseCase>(authRepository);
  auto& signIn = store.make<core::SignInUseCase>(authRepository, tokens);
  // Analytics: logged only until a deployment configures an endpoint.
  auto& analytics = store.make<core::AnalyticsClient>(f.http, core::EnvironmentVariables::analyticsEndpoint(),
                                                      core::EnvironmentVariables::analyticsToken(), f.clock, f.timers);
  // The tracker is returned in Account because composeOnboarding needs it; that is why the account
  // is composed before the onboarding.
  auto& events = store.make<core::EventTracker>(analytics);
  auto& authentication = store.make<account::AuthenticationManager>(signIn, signInWithToken, tokens, f.hardwareId);
  return Account{.tokens = tokens, .authentication = authentication, .events = events};
}

onboarding::IOnboardingPresenter& composeOnboarding(ObjectStore& store, const Foundation& f, const Account& account) {
  return store.make<onboarding::OnboardingWindowController>(f.sharedDefaults, account.events,
                                                            onboarding::Clocks{f.clock, f.timers});
}

}  // namespace norv::app
