# The application-identifier database is built from its seed at build time
# (next to the language database) and again from the seed in the
# application data folder when a program finds it missing.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QUILLORY_BARCODE_DATABASE ${CMAKE_BINARY_DIR}/resources/tarvelBarcodeTables.dat)
add_custom_command(
  OUTPUT ${QUILLORY_BARCODE_DATABASE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QUILLORY_BARCODE_DATABASE}
  COMMAND Python3::Interpreter -c "import sqlite3,sys; c=sqlite3.connect(sys.argv[2]); c.executescript(open(sys.argv[1],encoding='utf-8').read()); c.commit()"
          ${CMAKE_SOURCE_DIR}/resources/sql/tarvelBarcodeTables.sql ${QUILLORY_BARCODE_DATABASE}
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/sql/tarvelBarcodeTables.sql
  COMMENT "Building the application-identifier database"
  VERBATIM)
add_custom_target(q_barcode_database DEPENDS ${QUILLORY_BARCODE_DATABASE})
add_dependencies(q_barcode q_barcode_database)

# Decoders are oracles of the tests only; the programs never link them.
if(TARGET test_barcode)
  find_package(ZXing REQUIRED)
  target_link_libraries(test_barcode PRIVATE ZXing::ZXing)
  target_compile_definitions(test_barcode PRIVATE
    QUILLORY_BUILT_BARCODE_DATABASE="${QUILLORY_BARCODE_DATABASE}")
endif()
