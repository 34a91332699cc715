# The folder-order test reads the source tree.
if(TARGET test_app)
  target_compile_definitions(test_app PRIVATE QUILLORY_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
