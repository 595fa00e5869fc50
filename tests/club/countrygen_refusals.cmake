# Runs countrygen on country lists it must refuse and fails unless each run
# fails naming the fault.
#   cmake -DCOUNTRYGEN=... -DISO=iso_3166-1.json "-DCATALOGUES=ru.mo;..." -DWORK=folder -P countrygen_refusals.cmake
set(unknown "unknown\tUnknown\tНеизвестная\tUnbekannt\tInconnu\tDesconocido\t未知\tSconosciuto\tNeznámá\t不明\t알 수 없음\n")
set(others "region\t2\t1\nregion\t3\t1\nregion\t4\t1\nregion\t5\t1\nregion\t6\t1\n")
set(cases
  "a code iso-codes lacks|region\t1\t2\nXX\n|iso-codes has no country XX"
  "a country twice|region\t1\t3\nFR\nFR\n|FR is listed twice"
  "one key for two|region\t1\t3\nFR\tkey=Gallia\nBE\tkey=Gallia\n|the key \"Gallia\" is taken"
  "a key like the unknown country's|region\t1\t2\nFR\tkey=Unknown\n|the key \"Unknown\" is taken"
  "a key with a blank|region\t1\t2\nFR\tkey=La France\n|the key \"La France\" is not 1-15 printable"
  "a key too long|region\t1\t2\nFR\tkey=Republique_Francaise\n|is not 1-15 printable"
  "a name a catalogue lacks|region\t1\t2\nTR\n|TR has no name in RUS"
  "an unknown field|region\t1\t2\nFR\tcolour=blue\n|unknown field colour"
  "a region short of rows|region\t1\t3\nFR\n${others}|region 1 has 2 rows instead of 3"
  "a region out of order|region\t2\t2\n|expected region 1"
  "a missing region|region\t1\t2\nFR\n|needs all six regions")
file(MAKE_DIRECTORY "${WORK}")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 what)
  list(GET parts 1 body)
  list(GET parts 2 expected)
  file(WRITE "${WORK}/list.tsv" "${unknown}${body}")
  execute_process(COMMAND "${COUNTRYGEN}" "${WORK}/list.tsv" "${ISO}" "${WORK}/out.cpp" ${CATALOGUES}
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  string(FIND "${error}" "${expected}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(SEND_ERROR "${what}: ended with ${result}, said: ${error}")
  endif()
endforeach()
