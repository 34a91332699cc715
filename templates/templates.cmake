# The label-stock seed is converted at build time from the template files of
# Debian's glabels-data package when it is installed; without them the
# committed resources/sql/tarvelLabelTemplates.sql (the same conversion's
# output) is copied. A program run from this build creates its catalogue
# from the built seed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(quillory_label_seed ${CMAKE_BINARY_DIR}/resources/sql/tarvelLabelTemplates.sql)
set(quillory_label_converter ${CMAKE_SOURCE_DIR}/resources/sql/make_label_templates.py)
set(quillory_stock_xml /usr/share/libglabels-3.0/templates)
if(IS_DIRECTORY ${quillory_stock_xml})
  file(GLOB quillory_stock_files CONFIGURE_DEPENDS ${quillory_stock_xml}/*.xml)
  add_custom_command(
    OUTPUT ${quillory_label_seed}
    COMMAND Python3::Interpreter ${quillory_label_converter} ${quillory_label_seed}
            --stock-xml ${quillory_stock_xml}
    DEPENDS ${quillory_label_converter} ${quillory_stock_files}
    COMMENT "Converting the label stock of glabels-data into the catalogue's seed"
    VERBATIM)
else()
  add_custom_command(
    OUTPUT ${quillory_label_seed}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/resources/sql/tarvelLabelTemplates.sql ${quillory_label_seed}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/sql/tarvelLabelTemplates.sql
    COMMENT "Using the committed label-stock seed (glabels-data is not installed)"
    VERBATIM)
endif()
target_sources(q_templates PRIVATE ${quillory_label_seed})
target_compile_definitions(q_templates PRIVATE QUILLORY_BUILT_LABEL_SEED="${quillory_label_seed}")
# The catalogue the seed makes, made here once: a program's first run copies
# it (with the digest of the seed it was made from beside it) instead of
# running the seed's thousands of statements.
set(quillory_label_database ${quillory_label_seed}.db)
add_custom_command(
  OUTPUT ${quillory_label_database} ${quillory_label_database}.md5
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/resources/sql/make_seed_database.py
          ${quillory_label_seed} ${quillory_label_database}
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/sql/make_seed_database.py ${quillory_label_seed}
  COMMENT "Making the catalogue database from its seed"
  VERBATIM)
add_custom_target(quillory_label_database DEPENDS ${quillory_label_database} ${quillory_label_database}.md5)
add_dependencies(q_templates quillory_label_database)
# The seed tests compare that database with what the seed makes.
if(TARGET test_shell)
  add_dependencies(test_shell quillory_label_database)
  target_compile_definitions(test_shell PRIVATE QUILLORY_BUILT_LABEL_SEED="${quillory_label_seed}")
endif()
