# Precompiled headers, with clang (the asan, clang and fuzz presets): there a file of widgets
# compiles three to five times faster with them (DesignTokens.cpp 3.7 s of CPU without, 1.3 s
# with). GCC 12 gains nothing: its headers of 100 to 240 MB take as long to load at -O0 as they
# save, and a cold build of the widget libraries and a few tests took 713 CPU-seconds with them
# against 649 without; NORV_PCH is off there unless asked for. The large libraries of widgets each
# precompile their own set; the test binaries of Qt, one to four files each, reuse one set per
# kind of test main, compiled once by a small host library whose flags match theirs
# (norv_test_pch_<kind> in tests/CMakeLists.txt).
#
# A reused header must see the flags it was made with: the hosts link neither Qt6::Test (whose
# QT_TESTCASE_* definitions differ per folder) nor anything a test adds, and no header below looks
# at the Qt module definitions (only QtTest's do, so they stay out). GCC refuses a header made
# with other flags under -Winvalid-pch, an error here; clang refuses it outright.
#
# ccache keeps working: the launcher's sloppiness lets it hash the precompiled header instead of
# its text, GCC hands it the header's name through -fpch-preprocess, and clang leaves the build
# time out of the header, so a second build in the same folder hits every file. A build in another
# folder misses the files that use a precompiled header: clang writes the folder's path into it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(_norv_pch_default ON)
else()
  set(_norv_pch_default OFF)
endif()
option(NORV_PCH "Precompile the common headers of the widget libraries and the tests of Qt" ${_norv_pch_default})

set(NORV_PCH_STD
  <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <mutex> <optional>
  <set> <string> <string_view> <utility> <vector> <nlohmann/json.hpp>)
set(NORV_PCH_QT ${NORV_PCH_STD}
  <QObject> <QString> <QStringList> <QByteArray> <QList> <QHash> <QVariant> <QTimer> <QPointer>
  <QCoreApplication> <QFile> <QDir> <QDebug> <QLoggingCategory>)
set(NORV_PCH_WIDGETS ${NORV_PCH_QT}
  <QWidget> <QApplication> <QLabel> <QBoxLayout> <QPainter> <QPainterPath> <QAbstractButton>
  <QPushButton> <QScreen> <QImage> <QColor> <QEvent> <QKeyEvent> <QVariantAnimation> <QScrollArea>
  <QLineEdit> <QComboBox>)
set(NORV_PCH_TEST_QT ${NORV_PCH_QT} <gtest/gtest.h> <gmock/gmock.h>)
set(NORV_PCH_TEST_WIDGETS ${NORV_PCH_WIDGETS} <gtest/gtest.h> <gmock/gmock.h>)

if(NORV_PCH)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

# norv_precompile(<target> QT|WIDGETS [CORO]): the target's own precompiled headers.
function(norv_precompile target set)
  if(NOT NORV_PCH)
    return()
  endif()
  set(headers ${NORV_PCH_${set}})
  if("CORO" IN_LIST ARGN)
    list(APPEND headers <QCoro/QCoroTask>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# norv_reuse_precompiled(<target> <host>): the host's precompiled headers, made once. With -fPIC,
# as the host: a header made for a position-independent executable is refused by a
# position-independent library's files and the other way round.
function(norv_reuse_precompiled target host)
  if(NORV_PCH)
    target_compile_options(${target} PRIVATE -fPIC)
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
endfunction()
