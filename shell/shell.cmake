# The desktop keyring (Secret Service, KWallet) for data-source passwords,
# through QtKeychain in the module quillory-keyring, loaded on first use:
# the programs do not link it.
if(TARGET q_shell)
  find_package(Qt6Keychain REQUIRED)
  quillory_module(quillory-keyring SOURCES ${CMAKE_CURRENT_LIST_DIR}/databases/module/keyringModule.cpp
                  LIBRARIES Qt6::Core Qt6Keychain::Qt6Keychain)
endif()
