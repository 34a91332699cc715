# Cameras through Qt Multimedia.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
if(TARGET q_images)
  target_link_libraries(q_images PUBLIC Qt6::Multimedia)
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
