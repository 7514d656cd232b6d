<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>DbfLeagueImporter</name>
    <message>
        <source>%1: not a table name; left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is missing: every league has this table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its records do not fit the keys of the league: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 names the season table %2, which is no table name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is missing: db2 names it for season %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has %1 fields, more than the %2 columns a table of the league file may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a league table; kept as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be stored in the league file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory to import it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has %1 fields, which would give the table %2 %3 columns, more than the %4 a table of the league file may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: field %2 kept as a new column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no field for the column %2; left empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: records marked deleted, left out: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds the same table as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbfReader</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: its header ends early (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too short for a dBase table (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a dBase 7 table; save it as a dBase III or IV table first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a dBase III/IV table (version byte 0x%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has the code page mark 0x%1, which this program does not read (it reads Windows-1251, CP866 and Windows-1252)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header length %1 does not fit a file of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is truncated: the header counts %1 records, but it ends inside record %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header counts %1 records, but the file size (%2 bytes) makes room for %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field list has no end mark inside the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field list runs past the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 has no valid name (&quot;%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 appears twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 (type %2) %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has the length %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has %1 decimals in %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has the length %1 instead of 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has the length %1 instead of 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has the length %1 instead of 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 has the type &apos;%2&apos;, which this program does not read (it reads C, N, F, D, L and I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header gives records of %1 bytes, but the fields take %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has nullable fields but no room for their null flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends inside record %1: it was shortened while it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the deletion mark is &quot;%1&quot; instead of a blank or *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 holds &quot;%2&quot;, which is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 holds &quot;%2&quot;, which is not a date yyyymmdd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field %1 holds &quot;%2&quot;, which is not a logical value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstStartLeagues</name>
    <message>
        <source>Первый запуск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В папке данных %1 нет лиг.

Загрузить настоящие сезоны NBA и WNBA из публичных данных лиг (нужен интернет, несколько минут)?

«Нет» построит демо-лиги.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет связи с данными лиг: построены демо-лиги (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: сезон загружен, %2 игр с протоколами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 не загружена: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewLeagueFile</name>
    <message>
        <source>League database already exists: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot sync %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>line %1: no &apos;=&apos; in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: unknown colour role %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2 is not a colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no colour in the [Palette] section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is more than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>is %1 bytes, more than the %2 such a file may have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a FIFO (named pipe), not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a character device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a block device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a loop of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a symbolic link to a file that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShownValue</name>
    <message>
        <source>%1... (%2 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (%2 characters)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupImport</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: dBase tables imported (%2 records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: dBase tables not imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The league %1 was not imported from its dBase tables: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeCatalog</name>
    <message>
        <source>no theme %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved theme %1 cannot be used: %2 %3. The theme %4 is shown instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvex::CourtKey</name>
    <message>
        <source>Площадки:
Игрок[N]: N - полезность (EFF) игрока на его основной позиции, EFF-3 на второй.
Под именем: рост cm : вес kg &lt;возраст&gt;.
empty[0]: место не занято.
Слева стартовая пятёрка, справа вторая.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvex::FantasyImportPage</name>
    <message>
        <source>Команды записаны в лигу %1, в которой началась загрузка (сейчас открыта лига %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvex::FantasyTeamStorePanel</name>
    <message>
        <source>Список не загружен ни из какой команды: загрузите команду (Load) или запишите список под новым названием (&quot;Добавить&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvex::GuidePages</name>
    <message>
        <source>The window and the top menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games and standings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles and box scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading played games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvex::HelpWindow</name>
    <message>
        <source>Zorvex: user guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvex::LineStandingsPage</name>
    <message>
        <source>Показать таблицы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показать матчи команд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить таблицы по фильтрам</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvex::PlayersTab</name>
    <message>
        <source>Игрок не найден: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvex::RefreshPanel</name>
    <message>
        <source>Источник: сервер обновлений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник: публичный фид лиги</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvex::Shell</name>
    <message>
        <source>Another action is still waiting (for a page, an answer or a message box to close); this one was not done. Try it again when that action has finished.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvex::ToolsPanel</name>
    <message>
        <source>Theme %1: %2. The theme %3 is shown instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvex::TopMenuPanel</name>
    <message>
        <source>User guide (F1: the page of the tab shown)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
