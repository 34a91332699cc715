# Cameras through Qt Multimedia, in a module loaded on first use: the
# programs do not link the multimedia libraries.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
if(TARGET q_images)
  quillory_module(quillory-camera
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/acquire/module/clsMultimediaCamera.cpp
    LIBRARIES Qt6::Core Qt6::Gui Qt6::Multimedia)
endif()
# ID documents: licence barcodes through zxing-cpp, passport zones through
# Tesseract.
if(TARGET q_images)
  if(NOT TARGET ZXing::ZXing)
    find_package(ZXing REQUIRED)
  endif()
  pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET GLOBAL tesseract)
  target_link_libraries(q_images PUBLIC ZXing::ZXing PkgConfig::TESSERACT)
endif()
