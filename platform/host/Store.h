// The host program's store: one SQLite file holding the commands' parameters (CVuskSave) and the
// drawing parameters (CYorFile), each under a key in its own space.
//
// - Every write is one SQLite transaction with a rollback journal, unless it is made within a batch
//   (StoreBatch): the batch's writes are then one transaction, committed when the outermost batch
//   ends. A crash or a kill leaves the file with every value, or batch, committed before it, never
//   half of one. Commits are synced (synchronous=FULL) unless the store was opened without, for a
//   working copy whose owner syncs it once before it replaces the store.
// - The file carries the application id 0x51454C54 ("QELT") and the schema version 1 (user_version).
//   A file that is not a database (whatever its size), is damaged anywhere (the whole file is
//   checked, and its length is its header's pages), belongs to another program, has another version
//   or another table than the store's is refused with a message and never written to.
// - A missing file, or one of no bytes, becomes a new store; a database without tables does not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/StoredValue.h"

namespace qelt::host {

enum class StoreSpace { Parameters = 0, Drawing = 1 };

enum class StoreSync { EachCommit, ByOwner };

// Opens the store at path, closing any store open before. Returns "" on success; otherwise a
// message for people (UTF-8) naming the file and what is wrong, and no store is open. With
// StoreSync::ByOwner commits are not synced: the caller syncs the file itself. Messages, those of
// later reads and writes too, name the file as shownPath when one is given (the store that a
// working copy stands for), else as path.
std::string OpenStore(const std::string& path, StoreSync sync = StoreSync::EachCommit,
                      const std::string& shownPath = "");
void CloseStore();
bool IsStoreOpen();
// The path of the open store, "" when none is open.
const std::string& StorePath();

// The stored values that the reads from the open store could not take as they were asked for (of
// another kind, or a text too long for its buffer), each reported and a default used in its place:
// a calculation on them took values that nobody gave, unless a value was given in its place: the
// run stored another value under the key than the default taken, or the field that took the
// default was filled from a box the engineer typed into (NoteFieldTyped), whatever the value.
// Kept anew for each store opened.
void NoteUnreadStoredValue(StoreSpace space, std::string_view key);
// The default that the reader took for an unread value, and the field it went into (for other keys
// nothing is noted).
void NoteDefaultTaken(StoreSpace space, std::string_view key, const StoredValue& taken, const void* field);
// The field was filled from a box that the engineer typed into: an unread value whose default went
// into it stands replaced.
void NoteFieldTyped(const void* field);
// A reader that took a value into a field of its own (from) and copied it into the parameter
// object's field (to): an unread value whose default went into from went into to. Nothing is
// moved to no field (to null).
void NoteFieldMoved(const void* from, const void* to);
// The fields in [from, from + size) now lie at [to, to + size): an array grew into new storage or
// shifted its elements, or a reader copied a record it read into its list. An unread value's field
// goes with them, so that it is lifted by typing into its own record and by nothing placed later
// where it was.
void NoteFieldsMoved(const void* from, const void* to, std::size_t size);
// The fields in [from, from + size) were taken into the one at to (records left out of a list that
// merges them): an unread value's field among them goes to to.
void NoteFieldsGathered(const void* from, std::size_t size, const void* to);
// The fields in [at, at + size) were destroyed: an unread value whose default went into one keeps
// its refusal, which nothing can lift any more, unless the engineer deleted its record
// (RecordDeletion): it then feeds nothing, and goes.
void NoteFieldsEnded(const void* at, std::size_t size);
// For its life the records that end are deleted by the engineer (a span or a load deleted on the
// page), not merged, moved or dropped by the program.
class RecordDeletion {
public:
    RecordDeletion();
    ~RecordDeletion();
    RecordDeletion(const RecordDeletion&) = delete;
    RecordDeletion& operator=(const RecordDeletion&) = delete;
};
// A result's unread value is nobody's input: the calculation works it out anew and stores it.
void ForgetUnreadStoredValue(StoreSpace space, std::string_view key);
// Whether the run's last calculation read the unread value under the key: one that its control, no
// input in the member's state, left unread does not end the run, and the store keeps it as it was.
void NoteUnreadValueRead(StoreSpace space, std::string_view key, bool read);
// How many unread values no value given in their place stands for (refused values, and those the
// last calculation did not read, left out).
int UnreadStoredValueCount();
// Those of the space, in the order of their keys, each as the store held it when the run first read it.
struct UnreadStoredValue {
    std::string key;
    StoredValue found;
};
std::vector<UnreadStoredValue> UnreadStoredValues(StoreSpace space);

// A value read under the key, of the kind asked, that its rule refuses (framework/StoredRule.h): noted
// with its refusal (GBK) and the field it went into. It stands until the field is typed into
// (NoteFieldTyped), its record is deleted (RecordDeletion) or the member's defaults are restored
// (LiftStoredValues), whatever the run writes under the key in its place, which nobody gave;
// a field that ends otherwise keeps it. A second note of the key replaces the first.
void NoteRefusedStoredValue(StoreSpace space, std::string_view key, const StoredValue& stored, const void* field,
                            std::string_view refusal);
struct StoredValueRefusal {
    std::string key;
    std::string refusal;
};
// The refusals that stand, in the order of their keys.
std::vector<StoredValueRefusal> StandingStoredValueRefusals();
// The engineer restored the member's defaults, which take the place of every value read from the
// space as typing into each box would: no value of it that could not be read, nor one that its rule
// refused, stands.
void LiftStoredValues(StoreSpace space);

// Writes one value in its own transaction. False, with a diagnostic, when no store is open or the
// write failed; the value stored before then stands. field is where the value was written from:
// only the field that took an unread value's default stands for it (null: none), and its write of
// that very default is left out: the store keeps the value it could not read.
bool WriteStoredValue(StoreSpace space, std::string_view key, const StoredValue& value, const void* field = nullptr);

// Starts a batch of writes: until the matching EndStoreBatch they join one transaction. Batches
// nest; the outermost one commits. A batch left open when the store closes is rolled back. False,
// with a diagnostic, when no store is open or the store refused; EndStoreBatch is then not called.
bool BeginStoreBatch();
// Ends the innermost batch. False, with a diagnostic, when the commit failed: the batch's writes are
// then lost and what was stored before stands.
bool EndStoreBatch();

// A batch for the life of a scope (the write walk of a save); none without an open store.
class StoreBatch {
public:
    StoreBatch() : m_open(IsStoreOpen() && BeginStoreBatch()) {}
    ~StoreBatch() {
        if (m_open) EndStoreBatch();
    }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

private:
    bool m_open;
};

// Reads one value; nothing when the key is absent, or (with a diagnostic) when no store is open or
// the read failed.
std::optional<StoredValue> ReadStoredValue(StoreSpace space, std::string_view key);

// Typed reads: nothing when the key is absent, when the read failed, or (with a diagnostic naming the
// key and both kinds) when the stored value is of another kind.
std::optional<std::int32_t> ReadStoredInt(StoreSpace space, std::string_view key);
std::optional<double> ReadStoredDouble(StoreSpace space, std::string_view key);
std::optional<std::string> ReadStoredText(StoreSpace space, std::string_view key);
std::optional<std::vector<std::int32_t>> ReadStoredInts(StoreSpace space, std::string_view key);
std::optional<std::vector<double>> ReadStoredDoubles(StoreSpace space, std::string_view key);

}  // namespace qelt::host
