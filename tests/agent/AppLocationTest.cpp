#include <gtest/gtest.h>

#include "agent/AppLocation.h"

namespace norv::agent {
namespace {

TEST(AppLocation, AppIsFoundFromTheAgentsFolder) {
  struct Case {
    const char* agentFolder;
    const char* app;
  };
  const Case cases[] = {
      {"/opt/norv/libexec", "/opt/norv/bin/Norv"},  // installed: helpers in libexec, the app in bin
      {"/opt/norv/libexec/", "/opt/norv/bin/Norv"},
      {"/usr/libexec", "/usr/bin/Norv"},
      {"/home/ann/norv/build/dev/bin", "/home/ann/norv/build/dev/bin/Norv"},  // build tree: side by side
      {"/home/ann/My Apps", "/home/ann/My Apps/Norv"},
      {"/opt/libexec-tools", "/opt/libexec-tools/Norv"},  // only the exact folder name counts
      {"/opt/LibExec", "/opt/LibExec/Norv"},
      {"/libexec", "/bin/Norv"},
      {"/", "/Norv"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(appPathForAgentFolder(c.agentFolder), std::filesystem::path(c.app)) << c.agentFolder;
  }
}

TEST(AppLocation, OwnFolderIsWhereThisProgramLives) {
  auto folder = currentExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(folder.is_absolute());
}

}  // namespace
}  // namespace norv::agent
