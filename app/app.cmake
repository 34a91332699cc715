# The folder-order test reads the source tree.
if(TARGET test_app)
  target_compile_definitions(test_app PRIVATE QUILLORY_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                             QUILLORY_ZPL_RENDERER="${CMAKE_SOURCE_DIR}/testsupport/zpl")
endif()
# The print-job test decodes the printed barcodes; the programs never link it.
if(TARGET test_app)
  if(NOT TARGET ZXing::ZXing)
    find_package(ZXing REQUIRED)
  endif()
  target_link_libraries(test_app PRIVATE ZXing::ZXing)
endif()
# The record-source journeys write their dBASE tables with shapelib; the
# programs open it only when a table is imported.
if(TARGET test_app)
  target_link_libraries(test_app PRIVATE ${QUILLORY_SHP_LIBRARY})
endif()
# The print-job tests point libcups at a scheduler of their own.
if(TARGET test_app)
  target_link_libraries(test_app PRIVATE ${QUILLORY_CUPS_LIBRARY})
endif()
# The programs read the system's font configuration on a thread of their own
# while they start (modFontDatabaseWarmUp).
if(TARGET q_app)
  find_package(Fontconfig REQUIRED)
  target_link_libraries(q_app PUBLIC Fontconfig::Fontconfig)
endif()
