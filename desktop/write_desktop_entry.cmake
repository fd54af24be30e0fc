# Run by `cmake --install`: writes share/applications/tovelark.desktop with the
# installed program's full path, known only now (--prefix may differ from the
# configured one). DESTDIR, when given, is where the files go, not where they run.
set(program "${CMAKE_INSTALL_PREFIX}/bin/tovelark")
set(TRY_EXEC "${program}")
# Exec= is a command line: a path with blanks or the desktop's special characters
# is quoted, with ", `, $ and \ escaped inside the quotes (and \ doubled once more,
# as every desktop-entry string escapes it).
if(program MATCHES "^[A-Za-z0-9/._+,:@=-]+$")
  set(EXEC "${program}")
else()
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(EXEC "\"${quoted}\"")
endif()
string(REPLACE "\\" "\\\\" TRY_EXEC "${TRY_EXEC}")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/tovelark.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${TOVELARK_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
