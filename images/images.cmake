# Cameras through Qt Multimedia, in a module loaded on first use: the
# programs do not link the multimedia libraries.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
if(TARGET q_images)
  quillory_module(quillory-camera
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/acquire/module/clsMultimediaCamera.cpp
    LIBRARIES Qt6::Core Qt6::Gui Qt6::Multimedia)
endif()
# ID documents: licence barcodes through zxing-cpp, in the module
# quillory-idreader, and passport zones through Tesseract's C interface,
# its library opened on first use: neither is linked by the programs.
if(TARGET q_images)
  if(NOT TARGET ZXing::ZXing)
    find_package(ZXing REQUIRED)
  endif()
  quillory_module(quillory-idreader SOURCES ${CMAKE_CURRENT_LIST_DIR}/idscan/module/idReaderModule.cpp
                  LIBRARIES Qt6::Gui ZXing::ZXing)
  pkg_check_modules(TESSERACT REQUIRED tesseract)
  target_include_directories(q_images PRIVATE ${TESSERACT_INCLUDE_DIRS})
endif()
