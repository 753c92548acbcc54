-- Rondas: tables and indexes of the central SQL Server database.
--
-- Generated from the schema description in src/db/Schema.cpp by the schema admin command, then
-- reviewed by hand. To regenerate, keep this header and replace everything from the line
-- "-- Rondas database schema for QODBC" down with the output of:
--     rondas-schema --print QODBC
-- (the test SqlServerScriptTest fails while this file and the schema description differ).
--
-- Reviewed by hand:
-- - Keys: INT IDENTITY(1,1) NOT NULL PRIMARY KEY (clustered); the client never writes a key and
--   reads the assigned one back with OUTPUT INSERTED.
-- - Text: NVARCHAR with the widths the client relies on (Unicode names and remarks).
-- - Date-times: DATETIME2(3), exact to the millisecond. The older DATETIME rounds to 1/300 s
--   (23:59:59.999 becomes the next midnight), which would move readings across the edge of a day.
-- - Photos: VARBINARY(MAX) (IMAGE is deprecated); read for one row at a time.
-- - The link tables GrpInst, UtilizGrp and UtilizInst have no key, as the client expects; they
--   are small and indexed on the columns the client filters on.
-- - RondasHistorial, the large table, is indexed for the lists, the chart and the analysis by
--   installation and period, for the validation by installation, round, point and period, and for
--   removing a point's readings. The first two indexes INCLUDE every other column those reads use
--   but the photo (the analysis filters on CodigoErro), so that none of them looks up the rows;
--   the photos are kept out of the rows (sp_tableoption 'large value types out of row').
-- - Every period is compared half-open (>= start AND < the next second after its end), so a
--   field database whose DATETIME columns round to 1/300 s counts each reading on one day only.
-- - Text columns are selected widened to three times their width (CAST(c AS NVARCHAR(3n))):
--   FreeTDS hands Qt UTF-8 in a buffer of the declared width, which longer UTF-8 overflows.
-- - Runs on SQL Server 2012 and later (DATETIME2, INCLUDE, VARBINARY(MAX), sp_tableoption).
-- Run it in an empty database, e.g. sqlcmd -S host,49351 -d RondasDemoGen -i schema.sql

-- Rondas database schema for QODBC, as printed by: rondas-schema --print QODBC

CREATE TABLE Utilizadores (
    IdRegUtiliz INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    NomeUtilizador NVARCHAR(25),
    DataEntrada DATETIME2(3),
    Password NVARCHAR(10),
    EMail NVARCHAR(75)
);

CREATE TABLE Grupo (
    IdRegGrp INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    NomeGrupo NVARCHAR(60)
);

CREATE TABLE Instalacao (
    IdRegInst INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    NomeInstalacao NVARCHAR(60)
);

CREATE TABLE GrpInst (
    ApGrp INT,
    ApInst INT
);

CREATE INDEX IxGrpInstGrp ON GrpInst (ApGrp);

CREATE TABLE UtilizGrp (
    ApUtiliz INT,
    ApGrp INT,
    Estado SMALLINT
);

CREATE INDEX IxUtilizGrpUtiliz ON UtilizGrp (ApUtiliz);

CREATE INDEX IxUtilizGrpGrp ON UtilizGrp (ApGrp);

CREATE TABLE UtilizInst (
    ApUtiliz INT,
    ApInst INT,
    Estado SMALLINT
);

CREATE INDEX IxUtilizInstUtiliz ON UtilizInst (ApUtiliz);

CREATE INDEX IxUtilizInstInst ON UtilizInst (ApInst);

CREATE TABLE RondasEstado (
    IdRegRdEst INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    ApIdInstalacao INT,
    Activo SMALLINT,
    Avisos NVARCHAR(30),
    EnvioEMail SMALLINT,
    EmailDeAviso NVARCHAR(150)
);

CREATE INDEX IxRondasEstadoInst ON RondasEstado (ApIdInstalacao);

CREATE TABLE RondasPonto (
    IdReRdPnt INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    ApIdInstalacao INT,
    Activo SMALLINT,
    DescLocal NVARCHAR(30)
);

CREATE INDEX IxRondasPontoInst ON RondasPonto (ApIdInstalacao);

CREATE TABLE RondaNome (
    IdRegRdNome INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    ApIdInstalacao INT,
    Tempo INT,
    NomeId NVARCHAR(30)
);

CREATE INDEX IxRondaNomeInst ON RondaNome (ApIdInstalacao);

CREATE TABLE RondaPntValid (
    IdRegRdPVal INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    ApIdInstalacao INT,
    IdPos SMALLINT,
    ApNomeId INT,
    ApPntRonda INT
);

CREATE INDEX IxRondaPntValidInst ON RondaPntValid (ApIdInstalacao);

CREATE INDEX IxRondaPntValidRonda ON RondaPntValid (ApNomeId);

CREATE INDEX IxRondaPntValidPonto ON RondaPntValid (ApPntRonda);

CREATE TABLE RondasHistorial (
    IdRegRdHist INT IDENTITY(1,1) NOT NULL PRIMARY KEY,
    ApIdInstalacao INT,
    TipoRonda INT,
    IdRondaPonto INT,
    ApRondaNome INT,
    DataPontoLido DATETIME2(3),
    CodigoErro INT,
    FotoCtrl VARBINARY(MAX),
    Obs NVARCHAR(60),
    Email SMALLINT
);

EXEC sp_tableoption 'RondasHistorial', 'large value types out of row', 1;

CREATE INDEX IxHistInstData ON RondasHistorial (ApIdInstalacao, DataPontoLido) INCLUDE (TipoRonda, IdRondaPonto, ApRondaNome, CodigoErro, Obs, Email);

CREATE INDEX IxHistPonto ON RondasHistorial (IdRondaPonto);

CREATE INDEX IxHistInstRondaPontoData ON RondasHistorial (ApIdInstalacao, ApRondaNome, IdRondaPonto, DataPontoLido) INCLUDE (CodigoErro);

