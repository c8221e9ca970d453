# One static library per source folder; the folder's CMakeLists.txt names what it links.
# Sources are globbed so that adding a file to a folder needs no edit elsewhere.
# A library sees only the folders given (paths from the project root, e.g. "platform"): its
# include directory in the build tree holds a link to each of them and nothing else, so that
# an include of a folder it may not use does not build.
function(tq_folder_library name)
  set(_seen ${ARGN})
  if(NOT _seen)
    message(FATAL_ERROR "tq_folder_library(${name}): name the folders it may include")
  endif()
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${_src})
  set(_view ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${_view})
  foreach(_folder ${_seen})
    get_filename_component(_parent ${_view}/${_folder} DIRECTORY)
    file(MAKE_DIRECTORY ${_parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${_folder} ${_view}/${_folder} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${_view})
  # Listed for the check that no library needs what only a higher one defines.
  set_property(GLOBAL APPEND PROPERTY TQ_FOLDER_LIBRARIES ${name})
endfunction()

# The main program's subsystems are layers, lowest first. Each links only the layers below
# it (named in its folder's CMakeLists.txt), and sees only them, its own folder and platform/.
set(TQ_SUBSYSTEMS store oplgen diagram sysdiagrams oplparse views mainwindow)

function(tq_subsystem_library dir)
  set(_below ${ARGN})
  tq_folder_library(tq_${dir} platform ${_below} ${dir})
  list(TRANSFORM _below PREPEND tq_)
  target_link_libraries(tq_${dir} PUBLIC ${_below} platform_db platform_ui platform_drawing
    platform_drawing_qt Qt6::Widgets Qt6::PrintSupport)
endfunction()

# One GoogleTest executable per test folder, registered with CTest.
function(tq_test_folder name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
