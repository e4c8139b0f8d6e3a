#pragma once

#include <cups/cups.h>

namespace printer {

// The libcups functions the printer uses, found when the printer is first
// used. Linked with the program, libcups and what it pulls in (GnuTLS,
// Kerberos, Avahi and more) would cost the dynamic linker some eight million
// instructions and five MiB at every start, for the few runs that print.
struct CupsLibrary {
  decltype(&::httpConnect2) httpConnect2;
  decltype(&::httpSetTimeout) httpSetTimeout;
  decltype(&::httpClose) httpClose;
  decltype(&::cupsServer) cupsServer;
  decltype(&::ippPort) ippPort;
  decltype(&::cupsEncryption) cupsEncryption;
  decltype(&::cupsGetNamedDest) cupsGetNamedDest;
  decltype(&::cupsFreeDests) cupsFreeDests;
  decltype(&::cupsGetOption) cupsGetOption;
  decltype(&::cupsCopyDestInfo) cupsCopyDestInfo;
  decltype(&::cupsFreeDestInfo) cupsFreeDestInfo;
  decltype(&::cupsLastError) cupsLastError;
  decltype(&::cupsLastErrorString) cupsLastErrorString;
  decltype(&::cupsCreateDestJob) cupsCreateDestJob;
  decltype(&::cupsStartDestDocument) cupsStartDestDocument;
  decltype(&::cupsWriteRequestData) cupsWriteRequestData;
  decltype(&::cupsFinishDestDocument) cupsFinishDestDocument;
  decltype(&::cupsCancelDestJob) cupsCancelDestJob;
  decltype(&::cupsCancelJob2) cupsCancelJob2;
};

// Loaded once for the rest of the run; nullptr when the library or one of
// the functions cannot be found.
const CupsLibrary* cups_library();

// Why cups_library() gave nothing.
inline constexpr const char* cups_missing_text = "the CUPS library (libcups.so.2) cannot be loaded";

}  // namespace printer
