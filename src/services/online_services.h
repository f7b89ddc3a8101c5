#pragma once

/// Starts the services that run by themselves for the whole game: the hosted services and the event socket. Calling it
/// again does nothing.
void StartOnlineServices();
