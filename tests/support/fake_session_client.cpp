#include "fake_session_client.h"

#include <cstdlib>

Status FakeSessionManager::Client::New(SmsConn connection, SmPointer manager, unsigned long *mask,
                                       SmsCallbacks *callbacks, char **)
{
    Client *client =
        static_cast<FakeSessionManager *>(manager)->ClientList.emplace_back(std::make_unique<Client>(connection)).get();
    // libSM calls every callback without asking whether it is there.
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client = {Register, client};
    callbacks->interact_request = {[](SmsConn, SmPointer data, int dialogType) {
                                       Note(data, dialogType == SmDialogError ? "InteractRequest(error)"
                                                                              : "InteractRequest(normal)");
                                   },
                                   client};
    callbacks->interact_done = {[](SmsConn, SmPointer data, Bool cancelShutdown) {
                                    Note(data, cancelShutdown ? "InteractDone(cancel shutdown)" : "InteractDone");
                                },
                                client};
    callbacks->save_yourself_request = {
        [](SmsConn, SmPointer data, int, Bool, int, Bool, Bool) { Note(data, "SaveYourselfRequest"); }, client};
    callbacks->save_yourself_phase2_request = {[](SmsConn, SmPointer data) { Note(data, "SaveYourselfPhase2Request"); },
                                               client};
    callbacks->save_yourself_done = {[](SmsConn, SmPointer data, Bool success) {
                                         Note(data,
                                              success ? "SaveYourselfDone(success)" : "SaveYourselfDone(failure)");
                                         Of(data).Record.SaveAnswersAtMs << QDeadlineTimer::current().deadline();
                                     },
                                     client};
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
    SmsSaveYourself(connection, SmSaveLocal, False, SmInteractStyleNone, False);
    return 1;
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
