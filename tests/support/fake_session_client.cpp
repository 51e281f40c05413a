#include "fake_session_client.h"

#include <cstdlib>

FakeSessionManager::Client::Client(FakeSessionManager &manager, SmsConn connection)
    : Connection(connection)
    , Manager(manager)
{
    SaveTime.setSingleShot(true);
    QObject::connect(&SaveTime, &QTimer::timeout, [this] {
        if (!Connection)
            return;
        Note(this, "TimedOut");
        Manager.Close(*this);
    });
}

void FakeSessionManager::Client::SaveYourself(int saveType, bool shutdown, int interactStyle, bool fast)
{
    Saving = true;
    InteractStyle = interactStyle;
    SaveTime.start(Manager.SaveTimeoutMs);
    SmsSaveYourself(Connection, saveType, shutdown, interactStyle, fast);
}

void FakeSessionManager::Client::Note(SmPointer client, const QString &message)
{
    Of(client).Record.Messages << message;
    Of(client).Record.MessageTimesMs << QDeadlineTimer::current().deadline();
}

Status FakeSessionManager::Client::New(SmsConn connection, SmPointer manager, unsigned long *mask,
                                       SmsCallbacks *callbacks, char **)
{
    auto &owner = *static_cast<FakeSessionManager *>(manager);
    Client *client = owner.ClientList.emplace_back(std::make_unique<Client>(owner, connection)).get();
    // libSM calls every callback without asking whether it is there.
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client = {Register, client};
    callbacks->interact_request = {InteractRequest, client};
    callbacks->interact_done = {InteractDone, client};
    callbacks->save_yourself_request = {
        [](SmsConn, SmPointer data, int, Bool, int, Bool, Bool) { Note(data, "SaveYourselfRequest"); }, client};
    callbacks->save_yourself_phase2_request = {[](SmsConn, SmPointer data) { Note(data, "SaveYourselfPhase2Request"); },
                                               client};
    callbacks->save_yourself_done = {SaveYourselfDone, client};
    callbacks->close_connection = {CloseConnection, client};
    callbacks->set_properties = {SetProperties, client};
    callbacks->delete_properties = {DeleteProperties, client};
    callbacks->get_properties = {[](SmsConn asker, SmPointer) { SmsReturnProperties(asker, 0, nullptr); }, client};
    return 1;
}

// This manager has saved no session, so it knows no previous id: refused, the client registers anew. A new client is
// sent a save of its local state at once, as the protocol asks of a session manager.
Status FakeSessionManager::Client::Register(SmsConn connection, SmPointer client, char *previousId)
{
    if (previousId) {
        std::free(previousId);
        return 0;
    }
    char *id = SmsGenerateClientID(connection);
    if (!id || !SmsRegisterClientReply(connection, id)) {
        std::free(id);
        return 0;
    }
    Of(client).Record.Id = QString::fromLatin1(id);
    std::free(id);
    Note(client, "RegisterClient");
    Of(client).SaveYourself(SmSaveLocal, false, SmInteractStyleNone, false);
    return 1;
}

// Granted at once where the save allows that kind of interaction (no other client interacts here), and the save's
// time stands still until the client is done; otherwise only recorded, and the time runs on.
void FakeSessionManager::Client::InteractRequest(SmsConn connection, SmPointer client, int dialogType)
{
    const bool error = dialogType == SmDialogError;
    Note(client, error ? "InteractRequest(error)" : "InteractRequest(normal)");
    Client &self = Of(client);
    const bool allowed = self.Saving && (self.InteractStyle == SmInteractStyleAny ||
                                         (error && self.InteractStyle == SmInteractStyleErrors));
    if (!allowed)
        return;
    self.SaveTime.stop();
    SmsInteract(connection);
}

void FakeSessionManager::Client::InteractDone(SmsConn, SmPointer client, Bool cancelShutdown)
{
    Note(client, cancelShutdown ? "InteractDone(cancel shutdown)" : "InteractDone");
    Client &self = Of(client);
    if (self.Saving)
        self.SaveTime.start(self.Manager.SaveTimeoutMs);
}

void FakeSessionManager::Client::SaveYourselfDone(SmsConn, SmPointer client, Bool success)
{
    Note(client, success ? "SaveYourselfDone(success)" : "SaveYourselfDone(failure)");
    Of(client).Saving = false;
    Of(client).SaveTime.stop();
}

void FakeSessionManager::Client::CloseConnection(SmsConn connection, SmPointer client, int count, char **reasons)
{
    Note(client, "CloseConnection");
    SmFreeReasons(count, reasons);
    IceConn ice = SmsGetIceConnection(connection);
    SmsCleanUp(connection);
    Of(client).Connection = nullptr;
    // Closed once the message has been read: the reading then tells that the connection is gone.
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
}

void FakeSessionManager::Client::SetProperties(SmsConn, SmPointer, int count, SmProp **properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void FakeSessionManager::Client::DeleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}
