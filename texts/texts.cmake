# Generates the English texts of the catalogues and the language database
# from resources/texts/*.tsv, so the keys the code shows and the keys the
# database translates come from one file and cannot drift apart.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB quillory_text_catalogues CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/texts/*.tsv)
set(quillory_texts_generated ${CMAKE_BINARY_DIR}/generated)
set(QUILLORY_LANGUAGE_DATABASE ${CMAKE_BINARY_DIR}/resources/tarvelLanguageStrings.dat
    CACHE INTERNAL "The language database built from resources/texts")
set(quillory_text_headers ${quillory_texts_generated}/texts/languageSeedRows.h)
foreach(catalogue IN LISTS quillory_text_catalogues)
  get_filename_component(module ${catalogue} NAME_WE)
  list(APPEND quillory_text_headers ${quillory_texts_generated}/texts/${module}Keys.h)
endforeach()
# The database as a first run makes it (with the rows as shipped and their
# stamp): a program run from this build copies it instead of writing the
# rows one by one.
set(quillory_made_language_database ${CMAKE_BINARY_DIR}/resources/tarvelLanguageStrings.made.dat)
add_custom_command(
  OUTPUT ${quillory_text_headers} ${QUILLORY_LANGUAGE_DATABASE} ${quillory_made_language_database}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/resources/texts/generate_texts.py
          --include-dir ${quillory_texts_generated} --database ${QUILLORY_LANGUAGE_DATABASE}
          --made-database ${quillory_made_language_database}
          ${quillory_text_catalogues}
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/texts/generate_texts.py ${CMAKE_SOURCE_DIR}/resources/texts/glossary.txt
          ${quillory_text_catalogues}
  COMMENT "Generating the texts and the language database"
  VERBATIM)
target_sources(q_texts PRIVATE ${quillory_text_headers} ${quillory_made_language_database})
target_compile_definitions(q_texts PRIVATE QUILLORY_MADE_LANGUAGE_DATABASE="${quillory_made_language_database}")
target_include_directories(q_texts PUBLIC ${quillory_texts_generated})
# Test programs of this folder and the folders above open the built
# language database.
if(TARGET test_texts)
  target_compile_definitions(test_texts PRIVATE
    QUILLORY_BUILT_LANGUAGE_DATABASE="${QUILLORY_LANGUAGE_DATABASE}")
endif()
