# The desktop keyring (Secret Service, KWallet) for data-source passwords,
# through QtKeychain in the module quillory-keyring, loaded on first use:
# the programs do not link it.
if(TARGET q_shell)
  find_package(Qt6Keychain REQUIRED)
  quillory_module(quillory-keyring SOURCES ${CMAKE_CURRENT_LIST_DIR}/databases/module/keyringModule.cpp
                  LIBRARIES Qt6::Core Qt6Keychain::Qt6Keychain)
endif()

# The built-in scan-screen picture as the records store it (its picture
# block, with what it was made from: the picture file's digest and the
# resolution of a new image), made here
# once by the program's own code: a first run writes the new records'
# picture from it instead of encoding and packing the picture again.
if(TARGET q_shell)
  add_executable(quillory-pack-picture ${CMAKE_SOURCE_DIR}/programs/packpicture/main.cpp)
  target_link_libraries(quillory-pack-picture PRIVATE q_core)
  set(quillory_scan_picture ${CMAKE_SOURCE_DIR}/resources/Images/HALVERN_BACKGROUND_SCAN_IMAGE.png)
  set(quillory_scan_picture_item ${CMAKE_BINARY_DIR}/resources/Images/HALVERN_BACKGROUND_SCAN_IMAGE.png.item)
  add_custom_command(
    OUTPUT ${quillory_scan_picture_item} ${quillory_scan_picture_item}.from
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources/Images
    COMMAND quillory-pack-picture ${quillory_scan_picture} ${quillory_scan_picture_item}
    DEPENDS quillory-pack-picture ${quillory_scan_picture}
    COMMENT "Packing the built-in scan-screen picture as records store it"
    VERBATIM)
  add_custom_target(quillory_scan_picture_item DEPENDS ${quillory_scan_picture_item} ${quillory_scan_picture_item}.from)
  add_dependencies(q_shell quillory_scan_picture_item)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/shell/preferences/clsHalvernGeneralOptions.cpp APPEND PROPERTY
               COMPILE_DEFINITIONS QUILLORY_MADE_SCAN_PICTURE_ITEM="${quillory_scan_picture_item}")
endif()

# The databases the company and settings seeds make, made here once (each
# with the digest of the seed it was made from beside it): a first run
# copies them instead of running the seeds' statements.
if(TARGET q_shell)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(quillory_made_seed_folder ${CMAKE_BINARY_DIR}/resources/sql)
  set(quillory_made_seeds "")
  foreach(seed tarvelCompany.sql tarvelLocalApplicationData.sql)
    set(made ${quillory_made_seed_folder}/${seed}.db)
    add_custom_command(
      OUTPUT ${made} ${made}.md5
      COMMAND ${CMAKE_COMMAND} -E make_directory ${quillory_made_seed_folder}
      COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/resources/sql/make_seed_database.py
              ${CMAKE_SOURCE_DIR}/resources/sql/${seed} ${made}
      DEPENDS ${CMAKE_SOURCE_DIR}/resources/sql/make_seed_database.py ${CMAKE_SOURCE_DIR}/resources/sql/${seed}
      COMMENT "Making the database of ${seed}"
      VERBATIM)
    list(APPEND quillory_made_seeds ${made} ${made}.md5)
  endforeach()
  add_custom_target(quillory_made_seeds DEPENDS ${quillory_made_seeds})
  add_dependencies(q_shell quillory_made_seeds)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/shell/databases/modSeedDatabase.cpp APPEND PROPERTY
               COMPILE_DEFINITIONS QUILLORY_MADE_SEED_FOLDER="${quillory_made_seed_folder}")
endif()
if(TARGET test_shell)
  add_dependencies(test_shell quillory_made_seeds quillory_scan_picture_item)
  target_compile_definitions(test_shell PRIVATE QUILLORY_MADE_SEED_FOLDER="${quillory_made_seed_folder}")
endif()
