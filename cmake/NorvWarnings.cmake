add_library(norv_warnings INTERFACE)
target_compile_options(norv_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers -Wshadow
                                               -Wnon-virtual-dtor -Woverloaded-virtual -Wformat=2
                                               -Wold-style-cast -Wcast-qual)
# A connect whose signal hands the slot a value it must narrow (a qint64 to an int, a double to
# an int) does not compile.
target_compile_definitions(norv_warnings INTERFACE QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
# A connect without a context object does not compile (Qt has the switch from 6.7 on): the
# receiver is the context, so a receiver that is gone is told nothing.
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.7)
  target_compile_definitions(norv_warnings INTERFACE QT_NO_CONTEXTLESS_CONNECT)
endif()

# QCoro's awaiter of a QFuture (qcorofuture.h) connects without a context object: a file that
# awaits a QFuture is left out of the switch. `target` is the library the files are built in.
function(norv_allow_contextless_connect target)
  if(Qt6_VERSION VERSION_GREATER_EQUAL 6.7)
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS
                                                                             -UQT_NO_CONTEXTLESS_CONNECT)
  endif()
endfunction()
