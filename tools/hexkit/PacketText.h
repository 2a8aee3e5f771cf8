#pragma once
// The text form of a data packet, as hexkit writes and reads it (UTF-8, one item a line):
//
//   # a comment
//   field NAME TYPE [WIDTH] [required]      one line per field, in order
//   row                                     starts a row
//   NAME=VALUE                              a field of the row; a field left out is null
//
// TYPE is string, widestring, integer, float, boolean, datetime, memo or blob. In VALUE a
// backslash starts \\ \n \r \t; a date-time is "YYYY-MM-DD[ HH:MM:SS[.fff]]", a Boolean True
// or False; a blob is "hex:" followed by its bytes, or (reading only) "file:" followed by a
// file name relative to the text file.

#include "core/DataPacket.h"

#include <functional>
#include <string>
#include <string_view>

std::string PacketToText(const TDataPacket& packet);
// Raises an error naming the line of a fault; readFile loads the files of "file:" values.
TDataPacket PacketFromText(std::string_view text,
                           const std::function<TBytes(std::u16string_view)>& readFile);
