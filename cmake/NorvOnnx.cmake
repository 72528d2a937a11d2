# norv_onnx_proto: the ONNX file format's generated classes, the same on Debian 12 and 13.
# Debian 13's config exports ONNX::onnx_proto, Debian 12's the bare onnx_proto. The headers
# pick onnx-ml.pb.h (the only one installed) by ONNX_ML=1, which not every release's target
# carries, so it is set here for both.
find_package(ONNX REQUIRED)
find_package(Protobuf REQUIRED)
add_library(norv_onnx_proto INTERFACE)
if(TARGET ONNX::onnx_proto)
  target_link_libraries(norv_onnx_proto INTERFACE ONNX::onnx_proto)
elseif(TARGET onnx_proto)
  target_link_libraries(norv_onnx_proto INTERFACE onnx_proto)
else()
  message(FATAL_ERROR "ONNX's CMake config names neither ONNX::onnx_proto nor onnx_proto")
endif()
target_link_libraries(norv_onnx_proto INTERFACE protobuf::libprotobuf)
target_compile_definitions(norv_onnx_proto INTERFACE ONNX_ML=1)
