# The file sources are read with Debian's libraries: shapelib for dBASE
# tables (opened on the first import of one, so the programs do not link
# it), FreeXL for Excel workbooks (in quillory-decoder); unixODBC lists the
# ODBC data sources (its libraries opened on first use, not linked).
find_library(QUILLORY_SHP_LIBRARY NAMES shp REQUIRED)
find_library(QUILLORY_FREEXL_LIBRARY NAMES freexl REQUIRED)
find_library(QUILLORY_ODBC_LIBRARY NAMES odbc REQUIRED)
find_library(QUILLORY_ODBCINST_LIBRARY NAMES odbcinst REQUIRED)
if(TARGET test_data)
  # The tests write their dBASE fixtures with shapelib itself.
  target_link_libraries(test_data PRIVATE ${QUILLORY_SHP_LIBRARY})
  target_compile_definitions(test_data PRIVATE QUILLORY_DATA_FIXTURES="${CMAKE_SOURCE_DIR}/data/tests/fixtures")
endif()
# Office Open XML workbooks (.xlsx) are zip archives, opened with libzip
# (in quillory-decoder, and in the data layer's tests and fuzz targets).
find_library(QUILLORY_ZIP_LIBRARY NAMES zip REQUIRED)
find_path(QUILLORY_ZIP_INCLUDE_DIR NAMES zip.h REQUIRED)
target_link_libraries(q_data PUBLIC ${QUILLORY_ZIP_LIBRARY})
target_include_directories(q_data PUBLIC ${QUILLORY_ZIP_INCLUDE_DIR})
