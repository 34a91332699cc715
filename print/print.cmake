# Printer queues, their options and capabilities are read with libcups,
# opened on the first question (platform/spool/modCupsLibrary): the
# programs do not link it. The tests that run a scheduler of their own point
# libcups at it themselves, so their programs link it.
find_path(QUILLORY_CUPS_INCLUDE_DIR cups/cups.h REQUIRED)
target_include_directories(q_print PRIVATE ${QUILLORY_CUPS_INCLUDE_DIR})
find_library(QUILLORY_CUPS_LIBRARY NAMES cups REQUIRED)
if(TARGET test_print)
  target_link_libraries(test_print PRIVATE ${QUILLORY_CUPS_LIBRARY})
endif()
# The thermal label tests render ZPL II jobs with the renderer that
# scripts/setup installs under testsupport/zpl, and decode the barcodes of
# the rendered label with zxing-cpp.
if(TARGET test_print)
  if(NOT TARGET ZXing::ZXing)
    find_package(ZXing REQUIRED)
  endif()
  target_link_libraries(test_print PRIVATE ZXing::ZXing)
  target_compile_definitions(test_print PRIVATE QUILLORY_ZPL_RENDERER="${CMAKE_SOURCE_DIR}/testsupport/zpl")
endif()
