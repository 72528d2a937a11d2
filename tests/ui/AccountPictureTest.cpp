/*
 * Tests for AccountPictureSource, which picks an account picture under a root folder for the
 * account returned by a callback. The tests check the lookup order: the AccountsService icon
 * first, then the home folder's .face, then nothing. They also check that a picture which does not
 * decode is skipped. Account names that could leave the icons folder give no candidates. The
 * account name must come from the password database, not from $USER.
 */
#include <gtest/gtest.h>

#include "tests/support/TestEnvironment.h"
#include "tests/ui/Fixtures.h"
#include "ui/controls/AccountPicture.h"

#include <QImage>

#include <unistd.h>

namespace fs = std::filesystem;
using norv::ui::AccountEntry;
using norv::ui::AccountPictureSource;

namespace {

TEST(AccountPicture, AccountsServiceIconThenFaceThenNothing) {
  const fs::path root = norv::test::makeTempDir("root");
  const fs::path home = norv::test::makeTempDir("home-alice");
  // The root stands in for the filesystem root, so the AccountsService folder is looked up beneath
  // it, and the callback reports alice with a temporary home.
  AccountPictureSource source{root, [&] { return std::optional<AccountEntry>({"alice", home}); }};

  // Neither picture exists yet, so the result is a null image rather than a placeholder.
  EXPECT_TRUE(source.load().isNull());

  norv::test::writeImage(home / ".face", Qt::green, 8, "PNG");
  EXPECT_EQ(source.load().pixelColor(0, 0), QColor(Qt::green));

  // AccountsService stores the picture without an extension.
  norv::test::writeImage(root / "var/lib/AccountsService/icons/alice", Qt::red, 8, "PNG");
  EXPECT_EQ(source.load().pixelColor(0, 0), QColor(Qt::red));

  // A picture that does not decode falls through to the next one.
  norv::test::writeText(root / "var/lib/AccountsService/icons/alice", "not an image");
  EXPECT_EQ(source.load().pixelColor(0, 0), QColor(Qt::green));
}

TEST(AccountPicture, UnsafeOrMissingAccountsFindNothing) {
  const fs::path root = norv::test::makeTempDir("root");
  norv::test::writeImage(root / "var/lib/AccountsService/evil", Qt::red, 8);
  // A file exists at var/lib/AccountsService/evil, which a name like "../evil" would reach from
  // the icons folder. These names, and the empty name, must produce no candidate paths at all.
  for (const char* name : {"../evil", "..", ""}) {
    AccountPictureSource source{root, [&] { return std::optional<AccountEntry>({name, {}}); }};
    EXPECT_TRUE(source.candidates().empty()) << name;
  }
  // The callback finds no account, so loading gives a null image.
  AccountPictureSource nobody{root, [] { return std::optional<AccountEntry>(); }};
  EXPECT_TRUE(nobody.load().isNull());
}

TEST(AccountPicture, TheAccountComesFromThePasswordDatabase) {
  ::setenv("USER", "someone-else", 1);
  // $USER was just overwritten, so a non-empty name that differs from it shows the account is read
  // from the password database.
  const auto account = norv::ui::currentAccountFromPasswd();
  ASSERT_TRUE(account.has_value());
  EXPECT_NE(account->name, "someone-else");
  EXPECT_FALSE(account->name.empty());
}

}  // namespace
