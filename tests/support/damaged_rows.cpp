/*
 * Damages one row inside an SQLite file. SQL gives the root page of the table and the rowid of the
 * entry; the database is then closed, and the raw bytes are walked as a b-tree from that page down
 * to the row's cell. One bit of the cell's length is flipped, and the whole file is written back
 * at the same size.
 */
#include "support/damaged_rows.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/local/storage/database.h"

namespace pelora {
namespace {

// The first page of the file starts with the file header, and its b-tree header comes after that.
constexpr std::size_t kFileHeader = 100;
// The page types of a table's b-tree: interior pages lead to children, leaf pages hold the rows.
constexpr std::uint8_t kInteriorPage = 5, kLeafPage = 13;

// Holds the whole file in memory. Bytes are read through at(), so an offset past the end throws
// instead of reading stray memory.
class Pages {
public:
    explicit Pages(std::string bytes) : bytes_(std::move(bytes)) {}

    std::size_t PageSize() const { return Number(16, 2); }
    /// Where the page begins, and where its header does.
    std::size_t Start(std::int64_t page) const { return static_cast<std::size_t>(page - 1) * PageSize(); }
    // Pages count from 1: with 4096 bytes to a page, page 3 starts at 8192. Cell offsets are
    // measured from Start even on page 1, so the two must not be mixed up.
    std::size_t Header(std::int64_t page) const { return Start(page) + (page == 1 ? kFileHeader : 0); }

    // Numbers are stored with the high byte first: 0x10 0x00 gives 4096.
    std::uint64_t Number(std::size_t at, int size) const {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes_.at(at + i));
        return value;
    }

    /// Gives the value of the varint at `at`, and moves `at` past it.
    std::int64_t Varint(std::size_t& at) const {
        std::uint64_t value = 0;
        // Each byte gives seven bits, and a set high bit says that another follows: 0x81 0x01
        // gives 1 * 128 + 1 = 129. A ninth byte gives all its eight bits, which makes 64.
        for (int i = 0; i < 9; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes_.at(at++));
            if (i == 8) return static_cast<std::int64_t>(value << 8 | byte);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) break;
        }
        return static_cast<std::int64_t>(value);
    }

    /// The offset of the cell of the row in the table's b-tree that starts at page `root`.
    std::size_t CellOf(std::int64_t root, std::int64_t rowid) const {
        std::int64_t page = root;
        while (true) {
            const std::size_t header = Header(page);
            const auto kind = static_cast<std::uint8_t>(bytes_.at(header));
            const std::size_t cells = Number(header + 3, 2);
            const std::size_t pointers = header + (kind == kInteriorPage ? 12 : 8);
            // The header of an interior page is four bytes longer and ends with its rightmost
            // child. That child is taken when the rowid is above every key in the page.
            std::int64_t next = kind == kInteriorPage ? static_cast<std::int64_t>(Number(header + 8, 4)) : 0;
            for (std::size_t i = 0; i < cells; ++i) {
                const std::size_t cell = Start(page) + Number(pointers + 2 * i, 2);
                std::size_t at = cell;
                if (kind == kLeafPage) {
                    // A leaf cell starts with the length of its record, which is read only to get
                    // past it, and then the rowid.
                    Varint(at);
                    if (Varint(at) == rowid) return cell;
                } else if (kind == kInteriorPage) {
                    // An interior cell is a child page of four bytes and then the largest rowid
                    // below that child. With keys 10 and 20, rowid 15 follows the second cell and
                    // 25 the rightmost child.
                    at += 4;
                    if (rowid <= Varint(at)) {
                        next = static_cast<std::int64_t>(Number(cell, 4));
                        break;
                    }
                }
            }
            if (kind != kInteriorPage) throw std::runtime_error("no such row");
            page = next;
        }
    }

    std::string bytes_;
};

}  // namespace

void DamageRowLength(const std::filesystem::path& file, std::string_view entry) {
    std::int64_t root = 0, rowid = 0;
    {
        // The block closes the database before its file is read and rewritten below.
        Database database(file);
        root = database.First("SELECT rootpage FROM sqlite_schema WHERE name = 'entries'").value().Int(0);
        rowid = database.First("SELECT rowid FROM entries WHERE name = ?", entry).value().Int(0);
    }
    Pages pages((std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str());
    // The length is the first varint of the cell: its last byte, changed, tells of one byte more or less.
    std::size_t end = pages.CellOf(root, rowid);
    pages.Varint(end);
    // The last byte of a varint shorter than nine bytes has its high bit clear, and flipping the
    // lowest bit keeps it so. The length therefore takes as many bytes as before: 129 becomes 128
    // and nothing else moves.
    pages.bytes_.at(end - 1) ^= 1;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << pages.bytes_;
}

}  // namespace pelora
