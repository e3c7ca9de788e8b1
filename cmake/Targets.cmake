set(ZUR_PRECOMPILED_HEADERS
    <algorithm> <chrono> <functional> <map> <memory> <optional> <ranges> <span> <variant> <vector>
    <QApplication> <QBoxLayout> <QDateTime> <QDialog> <QDir> <QLabel> <QLineEdit> <QPushButton> <QTableView>)

# zur_precompiled(NAME HEADER...): a target that only precompiles the headers, for others to reuse.
function(zur_precompiled name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

zur_precompiled(qt_headers ${ZUR_PRECOMPILED_HEADERS})

# zur_sources(VARIABLE FOLDER): every source in and below the folder, except a program's main.cpp.
function(zur_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# zur_library(NAME FOLDER LIBRARY...): a static library outside the component, included by its path from the root.
function(zur_library name folder)
    zur_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARGN})
    target_precompile_headers(${name} REUSE_FROM qt_headers)
endfunction()

# zur_program(NAME MAIN LIBRARY...): a program in the build folder's bin/.
function(zur_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(programs ${name})
endfunction()

# The folders of the library, lowest first.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/layers.txt ZUR_LAYERS REGEX "^[a-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS src/layers.txt)
