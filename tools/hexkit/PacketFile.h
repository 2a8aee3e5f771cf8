#pragma once
// Reading a data packet from a file that holds it bare or inside payload containers (PInfo.dat,
// the content files, GridDoc.ico).

#include "core/DataPacket.h"

#include <string>

struct TPacketFile {
    TDataPacket Packet;
    int Containers = 0; // payload containers unwrapped around the packet
};

// Raises an error naming the file when it holds no data packet within four containers.
TPacketFile ReadPacketFile(const std::u16string& file);
