include(GNUInstallDirs)
install(TARGETS triangle triangle-utf8 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
