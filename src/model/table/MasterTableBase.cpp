/*
 * Loads a master table by reading its asset, deciphering it and parsing the CSV into All; each
 * step runs only if the one before it succeeded. The body of Load lives here, and the list at the
 * end creates it for each record type.
 */
#include "model/table/MasterTableBase.h"

#include "base/text/Csv.h"
#include "engine/content/Assets.h"
#include "model/table/AccessoryData.h"
#include "model/table/CsvDecryptor.h"
#include "model/table/DiscData.h"
#include "model/table/EnemyCharacter.h"
#include "model/table/MagicData.h"
#include "model/table/MapNameData.h"
#include "model/table/RankNPCTextData.h"
#include "model/table/SoubiData.h"
#include "model/table/SozaiData.h"
#include "model/table/SystemTextData.h"
#include "model/table/UseItemData.h"

namespace vask {

template <class T>
Status MasterTableBase<T>::Load(std::string_view filePath) {
    const Result<std::string> asset = Assets::Get().ReadText(fmt::format("{}.csv", filePath));
    if (!asset) return asset.error();
    const Result<std::string> text = CsvDecryptor::Decrypt(*asset);
    const Status read = text ? ReadCsv(*text, All) : text.error();
    // Failures of deciphering and of parsing both arrive here and get the table's path put before
    // their message.
    if (!read) return Fail("{}: {}", filePath, read.error().message);
    return {};
}

// Listed here so that the records' headers, which most of the game includes, stay free of the reader.
template class MasterTableBase<AccessoryData>;
// A new record type needs a line in this list too; without it, a call to its Load would not link.
template class MasterTableBase<DiscData>;
template class MasterTableBase<EnemyCharacter>;
template class MasterTableBase<MagicData>;
template class MasterTableBase<MapNameData>;
template class MasterTableBase<RankNPCTextData>;
template class MasterTableBase<SoubiData>;
template class MasterTableBase<SozaiData>;
template class MasterTableBase<SystemTextData>;
template class MasterTableBase<UseItemData>;

}  // namespace vask
