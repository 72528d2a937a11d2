/*
 * Tests the installed-application picker against desktop entries written into a temporary data
 * folder. whenShown queues a zero-delay timer before chooseApplication opens its modal dialog, so
 * the answer runs inside the dialog's event loop and finds it as the active modal widget. The
 * picker lists entry names in case-insensitive order, shows markup as literal text, and enables OK
 * only after a choice. It returns the chosen entry's file path, or nothing on cancel.
 */
#include "panes/ScreenDialogs.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace norv::settings {
namespace {

// Runs `answer` on the picker's dialog once it is up, as the user would.
void whenShown(std::function<void(QDialog&, QListWidget&)> answer) {
  // The timer can fire only once the modal dialog's event loop runs, so the dialog is already up.
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    answer(*dialog, *list);
  });
}

struct Picker : ::testing::Test {
  fs::path data = test::makeTempDir("picker-data");
  panes::InstalledApplicationPicker picker{ui::appicon::SearchPaths{{data}, {}}};

  // Each entry gets a minimal desktop file named after its id; one name holds markup.
  void SetUp() override {
    fs::create_directories(data / "applications");
    for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
             {"org.example.Writer", "Writer"}, {"org.example.Bold", "<b>Bold</b>"}, {"org.example.Chat", "chat"}})
      test::writeFile(data / "applications" / (id + ".desktop"),
                      "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=/bin/false\n");
  }
};

TEST_F(Picker, ListsTheEntriesByNameAndAnswersTheChosenFile) {
  QStringList shown;
  whenShown([&](QDialog& dialog, QListWidget& list) {
    for (int i = 0; i < list.count(); ++i) shown << list.item(i)->text();
    auto* block = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(block->isEnabled());  // nothing chosen yet
    list.setCurrentRow(int(shown.indexOf("Writer")));
    EXPECT_TRUE(block->isEnabled());
    block->click();
  });
  // The call blocks in the dialog until the queued answer clicks OK.
  EXPECT_EQ(picker.chooseApplication(), data / "applications" / "org.example.Writer.desktop");
  EXPECT_EQ(shown, (QStringList{"<b>Bold</b>", "chat", "Writer"}));
}

TEST_F(Picker, CancellingAnswersNothing) {
  whenShown([](QDialog& dialog, QListWidget& list) {
    list.setCurrentRow(0);
    dialog.reject();
  });
  EXPECT_EQ(picker.chooseApplication(), std::nullopt);
}

}  // namespace
}  // namespace norv::settings
