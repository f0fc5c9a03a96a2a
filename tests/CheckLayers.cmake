# Fails when a file of the layers below the program (the platform's services
# and the game's rules) includes the window's layout (ui_*.h, made by uic) or
# a header of Qt Widgets. Run by ctest as
#   cmake -DSOURCES_FILE=<list of files> -DWIDGETS_DIR=<QtWidgets> -DOTHER_DIRS=<QtGui;QtCore> -P CheckLayers.cmake
# The compiler stops most such includes already (those layers are built
# without the Qt Widgets include folder); this also catches <QtWidgets/...>
# and the layout, which would otherwise pass through a shared include root.
file(STRINGS "${SOURCES_FILE}" sources)
if(NOT sources)
  message(FATAL_ERROR "no sources to check in ${SOURCES_FILE}")
endif()

# Every header name of Qt Widgets, except the few Qt Gui and Qt Core also have.
file(GLOB widget_headers RELATIVE "${WIDGETS_DIR}" "${WIDGETS_DIR}/*")
set(shared)
foreach(dir IN LISTS OTHER_DIRS)
  file(GLOB names RELATIVE "${dir}" "${dir}/*")
  list(APPEND shared ${names})
endforeach()
list(REMOVE_ITEM widget_headers ${shared})
list(LENGTH widget_headers count)
if(count LESS 100)
  message(FATAL_ERROR "only ${count} headers found in ${WIDGETS_DIR}: not the Qt Widgets include folder")
endif()

set(broken "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" header "${line}")
    set(why "")
    if(header MATCHES "(^|/)ui_[^/]*\\.h$")
      set(why "the window's layout")
    elseif(header MATCHES "^QtWidgets/")
      set(why "Qt Widgets")
    else()
      list(FIND widget_headers "${header}" found)
      if(NOT found EQUAL -1)
        set(why "Qt Widgets")
      endif()
    endif()
    if(why)
      string(APPEND broken "\n  ${source}: #include ${header} (${why})")
    endif()
  endforeach()
endforeach()

list(LENGTH sources checked)
if(broken)
  message(FATAL_ERROR "below the program, these files reach up to the windows:${broken}")
endif()
message(STATUS "${checked} files of the platform and the rules checked: none includes the layout or Qt Widgets")
