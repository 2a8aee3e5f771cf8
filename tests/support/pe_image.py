"""A small reader of Windows program images (PE) for the tests that look into the built programs:
headers, sections and resources. Every read is bounded by the file's size, so a damaged program
fails its test instead of hanging it."""
import struct


class Bad(Exception):
    pass


def field(data, at, form):
    if at < 0 or at + struct.calcsize(form) > len(data):
        raise Bad(f"read past the end at {at}")
    return struct.unpack_from(form, data, at)[0]


def u16(data, at):
    return field(data, at, "<H")


def u32(data, at):
    return field(data, at, "<I")


def pe_headers(image):
    """(machine, characteristics, optional header offset, section list) of a PE image."""
    if image[:2] != b"MZ":
        raise Bad("not a PE image (no MZ)")
    pe = u32(image, 0x3C)
    if image[pe:pe + 4] != b"PE\0\0":
        raise Bad("not a PE image (no PE signature)")
    machine, sections, optional_size = u16(image, pe + 4), u16(image, pe + 6), u16(image, pe + 20)
    characteristics = u16(image, pe + 22)
    optional = pe + 24
    table = optional + optional_size
    found = []
    for i in range(min(sections, 96)):
        at = table + 40 * i
        found.append((u32(image, at + 12), max(u32(image, at + 8), u32(image, at + 16)),
                      u32(image, at + 20)))  # virtual address, size, file offset
    return machine, characteristics, optional, found


def resource_directory_entry(image, optional):
    """The offset of the resource entry in the optional header's data directories."""
    directories = optional + {0x10B: 96, 0x20B: 112}.get(u16(image, optional), -optional)
    if directories < optional:
        raise Bad("unknown optional header")
    return directories + 2 * 8


def resource_entries(image):
    """[(type, name, language, bytes)] of every resource; a numeric type or name is an int."""
    _, _, optional, sections = pe_headers(image)
    root_rva = u32(image, resource_directory_entry(image, optional))
    if root_rva == 0:
        return []

    def offset(rva):
        for address, size, raw in sections:
            if address <= rva < address + size:
                return raw + rva - address
        raise Bad(f"address {rva:#x} in no section")

    root = offset(root_rva)

    def entries(directory):
        count = u16(image, directory + 12) + u16(image, directory + 14)
        if count > 4096:
            raise Bad("resource directory too large")
        for i in range(count):
            at = directory + 16 + 8 * i
            yield u32(image, at), u32(image, at + 4)

    def identifier(value):
        if not value & 0x80000000:
            return value
        at = root + (value & 0x7FFFFFFF)
        length = u16(image, at)
        text = image[at + 2:at + 2 + 2 * length]
        if len(text) != 2 * length:
            raise Bad("resource name past the end")
        return text.decode("utf-16-le")

    def subdirectory(value, what):
        if not value & 0x80000000:
            raise Bad(f"resource {what} without a directory")
        return root + (value & 0x7FFFFFFF)

    found = []
    for kind, kind_dir in entries(root):
        for name, name_dir in entries(subdirectory(kind_dir, "type")):
            for language, leaf in entries(subdirectory(name_dir, "name")):
                if leaf & 0x80000000:
                    raise Bad("resource language with a directory")
                at, size = offset(u32(image, root + leaf)), u32(image, root + leaf + 4)
                if at + size > len(image):
                    raise Bad("resource data past the end")
                found.append((identifier(kind), identifier(name), language, image[at:at + size]))
    return found


# The build a program image was made by, from its machine field.
MACHINES = {0x8664: "x64", 0x14C: "x32"}


def check_files_of_one_build(case, paths, builds_of, check, unknown_message):
    """Checks each of the paths with check(path, image) in a subtest of case, then that they are
    all of one build and that each file builds_of names for that build (file name: the set of
    builds that make it) was among them."""
    builds = set()
    for path in paths:
        with case.subTest(file=path.name):
            case.assertIn(path.name, builds_of, unknown_message)
            image = path.read_bytes()
            builds.add(MACHINES.get(pe_headers(image)[0]))
            check(path, image)
    case.assertEqual(len(builds), 1, f"files of several builds or none: {builds}")
    build = builds.pop()
    expected = {name for name, made_in in builds_of.items() if build in made_in}
    case.assertEqual(sorted(expected - {path.name for path in paths}), [],
                     f"files of the {build} build not checked")
