/* The code that every run enters at start and at exit (.init, .fini and
   the calls into shared libraries) goes just before the rest of the text,
   where the hot functions begin, instead of a page of its own at the end. */
SECTIONS {
  .init : { KEEP(*(.init)) }
  .fini : { KEEP(*(.fini)) }
  .plt : { *(.plt) }
} INSERT BEFORE .text;
