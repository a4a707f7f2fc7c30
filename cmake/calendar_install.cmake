# Installation: the public header, the shared and the static library, the
# quorcal program and its manual page, a CMake package (find_package(Calendar)
# gives Calendar::Calendar, the shared library, and Calendar::Static) and a
# pkg-config file (calendar.pc).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(CALENDAR_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Calendar)

target_include_directories(calendar_core INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
set_target_properties(calendar_core PROPERTIES EXPORT_NAME Static)

install(TARGETS Calendar calendar_core
  EXPORT CalendarTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
)
# The C headers: quor/ holds the declarations, Calendar.h and Quortruecalendar.h
# forward to them under the names hosts have always included.
install(FILES include/Calendar.h include/Quortruecalendar.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/quor DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(EXPORT CalendarTargets
  NAMESPACE Calendar::
  DESTINATION ${CALENDAR_CMAKE_PACKAGE_DIR}
)
configure_package_config_file(cmake/CalendarConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/CalendarConfig.cmake
  INSTALL_DESTINATION ${CALENDAR_CMAKE_PACKAGE_DIR}
)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/CalendarConfigVersion.cmake
  COMPATIBILITY SameMajorVersion
)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/CalendarConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/CalendarConfigVersion.cmake
  DESTINATION ${CALENDAR_CMAKE_PACKAGE_DIR}
)

# The prefix is found from where calendar.pc lies, so that the tree can be
# installed anywhere (cmake --install --prefix, DESTDIR).
file(RELATIVE_PATH CALENDAR_PC_TO_PREFIX
  ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" CALENDAR_PC_TO_PREFIX "${CALENDAR_PC_TO_PREFIX}")
configure_file(cmake/calendar.pc.in ${CMAKE_CURRENT_BINARY_DIR}/calendar.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/calendar.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(TARGET quorcal)
  # The installed program finds the installed library beside it.
  file(RELATIVE_PATH _calendar_bin_to_lib
    ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})
  set_target_properties(quorcal PROPERTIES INSTALL_RPATH "$ORIGIN/${_calendar_bin_to_lib}")
  install(TARGETS quorcal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_BINARY_DIR}/cli/quorcal.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
