# One precompiled header of Qt serves every target but the tests, which add their own frameworks to it.
set(PLOTBAY_PRECOMPILED
    <functional> <memory> <optional> <vector>
    <QApplication> <QBoxLayout> <QDateTime> <QDialog> <QDir> <QEvent> <QIcon> <QJsonArray> <QJsonDocument>
    <QJsonObject> <QLabel> <QMouseEvent> <QPainter> <QPointer> <QTimer> <QUrl> <QVariant> <QWidget>)

# Clang links its sanitizers into the program alone, so there a library is left with undefined symbols.
if(NOT (PLOTBAY_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL Clang))
    set(PLOTBAY_NO_UNDEFINED LINKER:-z,defs)
endif()

function(plotbay_add_precompiled_header target)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} PRIVATE Qt5::Widgets)
    target_precompile_headers(${target} PRIVATE ${PLOTBAY_PRECOMPILED} ${ARGN})
endfunction()

plotbay_add_precompiled_header(plotbay-pch)

# plotbay_sources(<target> <folder>... [EXCLUDE <regex>] [PCH <target>])
# Gives the target every .cpp file below the folders. The file that implements a Q_OBJECT class includes
# its moc output, which is how the headers in sdk/ get theirs.
function(plotbay_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE;PCH" "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_UNPARSED_ARGUMENTS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(NOT arg_PCH)
        set(arg_PCH plotbay-pch)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM ${arg_PCH})

    # AUTOMOC does not notice that the list has grown, but it does notice a change in an included CMake file.
    file(CONFIGURE OUTPUT ${target}-sources.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${target}-sources.cmake)
endfunction()

# Writes a resource list of every file below the folder, to appear under the prefix.
function(plotbay_write_qrc qrc folder prefix filesVariable)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    set(entries "")
    foreach(file IN LISTS files)
        string(APPEND entries "<file alias=\"${file}\">${folder}/${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource prefix=\"${prefix}\">\n${entries}</qresource></RCC>\n")
    list(TRANSFORM files PREPEND ${folder}/)
    set(${filesVariable} ${files} PARENT_SCOPE)
endfunction()

# Compiles every file below the folder into the target, as the resource <name>.
function(plotbay_embed_folder target name folder prefix)
    set(base ${CMAKE_CURRENT_BINARY_DIR}/${name})
    plotbay_write_qrc(${base}.qrc ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${prefix} files)
    add_custom_command(OUTPUT ${base}.cpp DEPENDS ${base}.qrc ${files}
        COMMAND Qt5::rcc --format-version 2 --name ${name} --output ${base}.cpp ${base}.qrc)
    set_source_files_properties(${base}.cpp PROPERTIES SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${target} PRIVATE ${base}.cpp)
endfunction()

# Adds a target that keeps a copy of the folder at the destination.
function(plotbay_copy_folder target folder destination)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
    add_custom_command(OUTPUT ${target}.stamp DEPENDS ${files}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${destination}
        COMMAND ${CMAKE_COMMAND} -E touch ${target}.stamp)
    add_custom_target(${target} ALL DEPENDS ${target}.stamp)
endfunction()

# Adds a module that the host finds at plugins/<name>/lib<name>.so.
function(plotbay_add_module name)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PLOTBAY_PLUGIN_DIR}/${name})
    target_link_options(${name} PRIVATE ${PLOTBAY_NO_UNDEFINED} LINKER:-soname,lib${name}.so)
endfunction()
