/*
 * Keeps one `Currency` per id and joins the saved amounts, the configured definitions and the
 * cloud document. `OnLoad` first fills the gaps in the save, then hooks `WriteToCloud` to the used
 * and added events, so an earned or spent amount goes to the document when the event is raised. In
 * the other direction a sync goes through `SetValue`, which raises neither event, so an amount
 * that came from the cloud is not sent back.
 */
#include "userdata/currency/user_currency.h"

#include "definitions/settings/global_config.h"

namespace pelora {
namespace {

constexpr char kCurrencies[] = "Currencies";

}  // namespace

Currency* UserCurrency::Get(int id) {
    const auto* currency = FindValue(Ins().idMaps_, id);
    return currency ? currency->get() : nullptr;
}

Currency* UserCurrency::Get(std::string_view name) {
    const CurrencyDefinition* definition = GameDefinitionAsset::Ins().FindCurrencyByName(name);
    return definition ? Get(definition->id) : nullptr;
}

std::vector<Currency*> UserCurrency::Currencies() const {
    std::vector<Currency*> all;
    for (const auto& [id, currency] : idMaps_) all.push_back(currency.get());
    return all;
}

std::vector<Currency*> UserCurrency::GrowableCurrencies() const {
    std::vector<Currency*> growable = Currencies();
    std::erase_if(growable, [](const Currency* currency) { return !currency->GrowOverTime(); });
    return growable;
}

void UserCurrency::UpdateLogin() const {
    for (Currency* currency : GrowableCurrencies()) currency->UpdateLogin();
}

void UserCurrency::OnLoad() {
    // An entry saved as null goes first, since the other methods dereference without a check; if
    // its definition exists, the loop makes it anew. A currency whose definition is gone stays.
    EraseIf(idMaps_, [](const auto& entry) { return !entry.second; });
    for (const CurrencyDefinition& definition : GameDefinitionAsset::Ins().currencies) {
        if (idMaps_.contains(definition.id)) continue;
        idMaps_[definition.id] = std::make_unique<Currency>(definition);
        dirty = true;
    }
    if (!GlobalConfig::Ins().StoreRemoteData()) return;
    const auto write = [this](Currency& currency, UnitApplyType) { WriteToCloud(currency); };
    OnCurrencyUsed.Add(*this, write);
    OnCurrencyAdded.Add(*this, write);
}

void UserCurrency::WriteToCloud(const Currency& currency) const {
    FirestoreUserData* remote = RemoteData();
    if (remote && currency.Synced()) remote->AddRequest(kCurrencies, currency.Id(), currency.Value());
}

void UserCurrency::OnRemoteDataCreated(FirestoreUserData& remoteData) {
    auto& amounts = remoteData.Currencies.emplace();
    for (const auto& [id, currency] : idMaps_) {
        if (currency->Synced()) amounts[id] = currency->Value();
    }
    remoteData.AddRequests(kCurrencies, amounts);
}

void UserCurrency::OnRemoteDataSync(FirestoreUserData& remoteData) {
    // A document that has no amounts yet is filled from this device instead. Otherwise the
    // document's amount wins, and a currency it does not list keeps its own.
    if (!remoteData.Currencies) return OnRemoteDataCreated(remoteData);
    for (const auto& [id, amount] : *remoteData.Currencies) {
        if (Currency* currency = Get(id); currency && currency->Synced()) currency->SetValue(amount);
    }
}

}  // namespace pelora
