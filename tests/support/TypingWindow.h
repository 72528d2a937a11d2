#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace norv::test {

// A window the user is typing in, active as the desktop would have it; null when the
// platform never activated it.
inline std::unique_ptr<QLineEdit> activeTypingWindow() {
  auto editor = std::make_unique<QLineEdit>();
  editor->show();
  editor->activateWindow();
  editor->setFocus();
  if (!QTest::qWaitForWindowActive(editor.get())) return nullptr;
  return editor;
}

}  // namespace norv::test
