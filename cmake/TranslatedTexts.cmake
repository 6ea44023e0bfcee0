# tonquill_translated_text(OUT TS_FILE CONTEXT SOURCE): the translation of
# SOURCE in CONTEXT of a Qt Linguist file, or the empty text. For the few
# texts that files other than the program show (the desktop entry, the
# metainfo), which are made at configure time.
function(tonquill_translated_text out ts context source)
  file(READ ${ts} content)
  string(REGEX MATCH "<name>${context}</name>.*" content "${content}")
  string(REGEX REPLACE "</context>.*" "" content "${content}")
  string(REPLACE "&apos;" "'" content "${content}")
  string(FIND "${content}" "<source>${source}</source>" at)
  set(text "")
  if(at GREATER -1)
    string(SUBSTRING "${content}" ${at} -1 rest)
    string(REGEX MATCH "<translation>([^<]*)</translation>" found "${rest}")
    set(text "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
