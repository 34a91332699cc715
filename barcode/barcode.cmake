# The application-identifier table is generated from its data file: a
# constexpr table compiled into the library (the programs write their
# database file from it) and the database file the tests open.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QUILLORY_BARCODE_DATABASE ${CMAKE_BINARY_DIR}/resources/tarvelBarcodeTables.dat)
set(quillory_ai_table_header ${CMAKE_BINARY_DIR}/generated/barcode/identifiers/modUccAITable.h)
add_custom_command(
  OUTPUT ${quillory_ai_table_header} ${QUILLORY_BARCODE_DATABASE}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/barcode/identifiers/generate_ai_table.py
          --header ${quillory_ai_table_header} --database ${QUILLORY_BARCODE_DATABASE}
          ${CMAKE_SOURCE_DIR}/barcode/identifiers/applicationIdentifiers.tsv
  DEPENDS ${CMAKE_SOURCE_DIR}/barcode/identifiers/generate_ai_table.py
          ${CMAKE_SOURCE_DIR}/barcode/identifiers/applicationIdentifiers.tsv
  COMMENT "Generating the application-identifier table"
  VERBATIM)
target_sources(q_barcode PRIVATE ${quillory_ai_table_header})
target_include_directories(q_barcode PUBLIC ${CMAKE_BINARY_DIR}/generated)

# Decoders are oracles of the tests only; the programs never link them.
if(TARGET test_barcode)
  find_package(ZXing REQUIRED)
  target_link_libraries(test_barcode PRIVATE ZXing::ZXing)
  target_compile_definitions(test_barcode PRIVATE
    QUILLORY_BUILT_BARCODE_DATABASE="${QUILLORY_BARCODE_DATABASE}"
    QUILLORY_AI_SYNTAX_FIXTURE="${CMAKE_SOURCE_DIR}/barcode/identifiers/tests/data/gs1AISyntax.txt")
endif()
# A first run copies that database file instead of writing the rows again.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/barcode/identifiers/clsUccAIDB.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS QUILLORY_BARCODE_DATABASE="${QUILLORY_BARCODE_DATABASE}")
