add_library(norv_warnings INTERFACE)
target_compile_options(norv_warnings INTERFACE -Wall -Wextra -Wno-missing-field-initializers)
