# The two stand-in ad network kits with their simulated advertisements (sdk/), the development
# configuration server (tools/adconfig-server), and the tests of both (sdk_tests).

# Kits: every source under sdk/, headers reached as "sdk/<kit>/X.h".
file(GLOB_RECURSE ADKIT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sdk/*.cpp)
add_library(adkits STATIC ${ADKIT_SOURCES})
target_include_directories(adkits PUBLIC ${PRICKLY_SDK_INCLUDE_ROOT})
target_link_libraries(adkits PUBLIC engine)

# The configuration server: `adconfig-server --port 5000 --file record.json`, on loopback only.
set(ADCONFIG_SERVER_DIR ${CMAKE_SOURCE_DIR}/tools/adconfig-server)
add_library(adconfig_server_core STATIC
  ${ADCONFIG_SERVER_DIR}/ConfigServer.cpp
  ${ADCONFIG_SERVER_DIR}/ServerOptions.cpp)
target_include_directories(adconfig_server_core PUBLIC ${ADCONFIG_SERVER_DIR})
# The pkg-config target carries the library's feature definitions; without them a request
# crashes on a class layout mismatch with the shared library.
target_link_libraries(adconfig_server_core PUBLIC engine_base PkgConfig::HTTPLIB fmt::fmt Threads::Threads)
add_executable(adconfig-server ${ADCONFIG_SERVER_DIR}/main.cpp)
target_link_libraries(adconfig-server PRIVATE adconfig_server_core)
set_target_properties(adconfig-server PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB_RECURSE SDK_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/sdk/*.cpp)
if(PRICKLY_TESTS AND SDK_TEST_SOURCES)
  add_executable(sdk_tests ${SDK_TEST_SOURCES})
  target_link_libraries(sdk_tests PRIVATE adkits adconfig_server_core GTest::gtest_main GTest::gmock)
  target_compile_definitions(sdk_tests PRIVATE
    PRICKLY_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    PRICKLY_ADCONFIG_SERVER="$<TARGET_FILE:adconfig-server>")
  add_dependencies(sdk_tests adconfig-server)
  gtest_discover_tests(sdk_tests DISCOVERY_TIMEOUT 60)
endif()
