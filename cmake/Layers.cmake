# kanvix_add_precompiled(<name> LINK <targets> HEADERS <headers>)
# A precompiled header that many targets share through REUSE_FROM.
function(kanvix_add_precompiled name)
    cmake_parse_arguments(arg "" "" "LINK;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(KANVIX_GUI_HEADERS
    <QDir> <QFileInfo> <QFontMetricsF> <QHash> <QObject> <QPainter> <QPainterPath> <QUndoStack>
    <QXmlStreamReader> <algorithm> <functional> <memory> <optional>)
kanvix_add_precompiled(kanvix_pch_gui LINK Qt6::Gui HEADERS ${KANVIX_GUI_HEADERS})
kanvix_add_precompiled(kanvix_pch_widgets LINK Qt6::Widgets HEADERS ${KANVIX_GUI_HEADERS}
    <QAbstractItemView> <QApplication> <QBoxLayout> <QDialog> <QLabel> <QMenu> <QMouseEvent> <QPushButton>)

# kanvix_add_layer(<folder> [WIDGETS] LINK <targets>)
# Makes the static library kanvix_<folder> from every source below src/<folder> but main.cpp.
function(kanvix_add_layer folder)
    cmake_parse_arguments(arg "WIDGETS" "" "LINK" ${ARGN})
    set(target kanvix_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_LINK})
    if(arg_WIDGETS)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        target_precompile_headers(${target} REUSE_FROM kanvix_pch_widgets)
    else()
        target_precompile_headers(${target} REUSE_FROM kanvix_pch_gui)
    endif()
endfunction()
