# Every top folder is one static library q_<folder> built from its sources
# (tests excluded), linked to the library of the folder below it. Its tests
# (<folder>/tests/*.cpp and <folder>/<sub>/tests/*.cpp) form one test program.
# With QUILLORY_FUZZ each <folder>/fuzz/fuzz_<name>.cpp (or
# <folder>/<sub>/fuzz/fuzz_<name>.cpp) becomes the fuzz executable
# fuzz_<folder>_<name> in <build>/fuzzers, linked with q_<folder>.

set(QUILLORY_LINK_BASE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport Qt6::Sql Qt6::Network
  ZLIB::ZLIB ${LIBDEFLATE_LIBRARY})

function(quillory_folders)
  set(below "")
  foreach(folder IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${folder})
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/tests/")
    list(FILTER sources EXCLUDE REGEX "/fuzz/")
    # <folder>/<sub>/module/ holds the sources of a loadable module
    # (quillory_module), built apart from the folder's library.
    list(FILTER sources EXCLUDE REGEX "/module/")
    set(cpp ${sources})
    list(FILTER cpp INCLUDE REGEX "\\.cpp$")
    if(NOT cpp)
      continue()
    endif()
    add_library(q_${folder} STATIC ${sources})
    # Ninja does not re-run moc when a header is added to an existing
    # library: when the list of sources changed since the last configure,
    # the moc step's stamp is dropped so the next build runs it again.
    string(REPLACE ";" "\n" source_list "${sources}")
    set(list_file ${CMAKE_BINARY_DIR}/sources/q_${folder}.txt)
    set(old_list "")
    if(EXISTS ${list_file})
      file(READ ${list_file} old_list)
    endif()
    if(NOT old_list STREQUAL "${source_list}\n")
      file(WRITE ${list_file} "${source_list}\n")
      file(REMOVE ${CMAKE_BINARY_DIR}/q_${folder}_autogen/timestamp)
    endif()
    target_include_directories(q_${folder} PUBLIC ${CMAKE_SOURCE_DIR} ${FREEIMAGE_INCLUDE_DIR})
    target_link_libraries(q_${folder} PUBLIC ${below} ${QUILLORY_LINK_BASE})
    set(below q_${folder})

    if(QUILLORY_TESTS)
      file(GLOB_RECURSE tests CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/${folder}/tests/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*/tests/*.cpp
        ${CMAKE_SOURCE_DIR}/${folder}/tests/*.h ${CMAKE_SOURCE_DIR}/${folder}/*/tests/*.h)
      if(tests)
        add_executable(test_${folder} ${tests})
        target_link_libraries(test_${folder} PRIVATE q_${folder} q_testsupport Qt6::Test GTest::gtest GTest::gmock)
        # Tests above the texts layer may open the built language database.
        if(DEFINED QUILLORY_LANGUAGE_DATABASE)
          target_compile_definitions(test_${folder} PRIVATE
            QUILLORY_BUILT_LANGUAGE_DATABASE="${QUILLORY_LANGUAGE_DATABASE}")
        endif()
        # The list of a test program is read as ctest starts; its default
        # bound (5 s) is short for a large program read cold on a busy machine.
        gtest_discover_tests(test_${folder} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
          PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
      endif()
    endif()

    # A folder may add build steps of its own (generated sources).
    if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/${folder}.cmake)
      include(${CMAKE_SOURCE_DIR}/${folder}/${folder}.cmake)
    endif()

    if(QUILLORY_FUZZ)
      file(GLOB_RECURSE fuzzers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/fuzz_*.cpp)
      list(FILTER fuzzers INCLUDE REGEX "/fuzz/fuzz_[^/]*\\.cpp$")
      foreach(source IN LISTS fuzzers)
        get_filename_component(stem ${source} NAME_WE)
        string(REGEX REPLACE "^fuzz_" "" name ${stem})
        set(target fuzz_${folder}_${name})
        add_executable(${target} ${source})
        target_link_libraries(${target} PRIVATE q_${folder})
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
        add_dependencies(quillory_fuzzers ${target})
      endforeach()
    endif()
  endforeach()
  set(QUILLORY_TOP_LIBRARY ${below} PARENT_SCOPE)
  set(QUILLORY_TOP_LIBRARY ${below} CACHE INTERNAL "")
endfunction()

# A loadable module: the code that links a large library the programs need
# only now and then (an OCR engine, a camera stack). The programs do not
# link it; they load it on first use from the folder beside them or from
# the build's libexec folder (modLoadableModules), so that starting them
# does not pay for loading that library. Only Qt and the named libraries
# may be linked: a module holds none of the folders' libraries.
#   quillory_module(<name> SOURCES <files...> LIBRARIES <libraries...>)
function(quillory_module name)
  cmake_parse_arguments(M "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_library(${name} MODULE ${M_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${QUILLORY_DECODER_DIR})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${M_LIBRARIES})
  # Whatever links the platform library finds the module built.
  if(TARGET q_platform)
    add_dependencies(q_platform ${name})
  endif()
endfunction()
