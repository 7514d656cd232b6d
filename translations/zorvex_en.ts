<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>BoxScoreWindow</name>
    <message>
        <source>*Double click to get Profile!</source>
        <translation>*Double click to get Profile!</translation>
    </message>
</context>
<context>
    <name>DbfLeagueImporter</name>
    <message>
        <source>%1: not a table name; left out</source>
        <translation>%1: not a table name; left out</translation>
    </message>
    <message>
        <source>is missing: every league has this table</source>
        <translation>is missing: every league has this table</translation>
    </message>
    <message>
        <source>its records do not fit the keys of the league: %1</source>
        <translation>its records do not fit the keys of the league: %1</translation>
    </message>
    <message>
        <source>field %1 names the season table %2, which is no table name</source>
        <translation>field %1 names the season table %2, which is no table name</translation>
    </message>
    <message>
        <source>is missing: db2 names it for season %1</source>
        <translation>is missing: db2 names it for season %1</translation>
    </message>
    <message>
        <source>has %1 fields, more than the %2 columns a table of the league file may have</source>
        <translation>has %1 fields, more than the %2 columns a table of the league file may have</translation>
    </message>
    <message>
        <source>%1: not a league table; kept as it is</source>
        <translation>%1: not a league table; kept as it is</translation>
    </message>
    <message>
        <source>cannot be stored in the league file: %1</source>
        <translation>cannot be stored in the league file: %1</translation>
    </message>
    <message>
        <source>there is not enough memory to import it</source>
        <translation>there is not enough memory to import it</translation>
    </message>
    <message>
        <source>has %1 fields, which would give the table %2 %3 columns, more than the %4 a table of the league file may have</source>
        <translation>has %1 fields, which would give the table %2 %3 columns, more than the %4 a table of the league file may have</translation>
    </message>
    <message>
        <source>%1: field %2 kept as a new column</source>
        <translation>%1: field %2 kept as a new column</translation>
    </message>
    <message>
        <source>%1: no field for the column %2; left empty</source>
        <translation>%1: no field for the column %2; left empty</translation>
    </message>
    <message>
        <source>%1: records marked deleted, left out: %2</source>
        <translation>%1: records marked deleted, left out: %2</translation>
    </message>
    <message>
        <source>holds the same table as %1</source>
        <translation>holds the same table as %1</translation>
    </message>
    <message>
        <source>is not a folder</source>
        <translation>is not a folder</translation>
    </message>
</context>
<context>
    <name>DbfReader</name>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>there is not enough memory to read it</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>cannot be read: its header ends early (%1)</source>
        <translation>cannot be read: its header ends early (%1)</translation>
    </message>
    <message>
        <source>too short for a dBase table (%1 bytes)</source>
        <translation>too short for a dBase table (%1 bytes)</translation>
    </message>
    <message>
        <source>is a dBase 7 table; save it as a dBase III or IV table first</source>
        <translation>is a dBase 7 table; save it as a dBase III or IV table first</translation>
    </message>
    <message>
        <source>is not a dBase III/IV table (version byte 0x%1)</source>
        <translation>is not a dBase III/IV table (version byte 0x%1)</translation>
    </message>
    <message>
        <source>has the code page mark 0x%1, which this program does not read (it reads Windows-1251, CP866 and Windows-1252)</source>
        <translation>has the code page mark 0x%1, which this program does not read (it reads Windows-1251, CP866 and Windows-1252)</translation>
    </message>
    <message>
        <source>header length %1 does not fit a file of %2 bytes</source>
        <translation>header length %1 does not fit a file of %2 bytes</translation>
    </message>
    <message>
        <source>the file is truncated: the header counts %1 records, but it ends inside record %2</source>
        <translation>the file is truncated: the header counts %1 records, but it ends inside record %2</translation>
    </message>
    <message>
        <source>the header counts %1 records, but the file size (%2 bytes) makes room for %3</source>
        <translation>the header counts %1 records, but the file size (%2 bytes) makes room for %3</translation>
    </message>
    <message>
        <source>the field list has no end mark inside the header</source>
        <translation>the field list has no end mark inside the header</translation>
    </message>
    <message>
        <source>the field list runs past the header</source>
        <translation>the field list runs past the header</translation>
    </message>
    <message>
        <source>field %1 has no valid name (&quot;%2&quot;)</source>
        <translation>field %1 has no valid name (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>field %1 appears twice</source>
        <translation>field %1 appears twice</translation>
    </message>
    <message>
        <source>field %1 (type %2) %3</source>
        <translation>field %1 (type %2) %3</translation>
    </message>
    <message>
        <source>has no length</source>
        <translation>has no length</translation>
    </message>
    <message>
        <source>has the length %1</source>
        <translation>has the length %1</translation>
    </message>
    <message>
        <source>has %1 decimals in %2 characters</source>
        <translation>has %1 decimals in %2 characters</translation>
    </message>
    <message>
        <source>has the length %1 instead of 8</source>
        <translation>has the length %1 instead of 8</translation>
    </message>
    <message>
        <source>has the length %1 instead of 1</source>
        <translation>has the length %1 instead of 1</translation>
    </message>
    <message>
        <source>has the length %1 instead of 4</source>
        <translation>has the length %1 instead of 4</translation>
    </message>
    <message>
        <source>field %1 has the type &apos;%2&apos;, which this program does not read (it reads C, N, F, D, L and I)</source>
        <translation>field %1 has the type &apos;%2&apos;, which this program does not read (it reads C, N, F, D, L and I)</translation>
    </message>
    <message>
        <source>has no fields</source>
        <translation>has no fields</translation>
    </message>
    <message>
        <source>the header gives records of %1 bytes, but the fields take %2</source>
        <translation>the header gives records of %1 bytes, but the fields take %2</translation>
    </message>
    <message>
        <source>has nullable fields but no room for their null flags</source>
        <translation>has nullable fields but no room for their null flags</translation>
    </message>
    <message>
        <source>the file ends inside record %1: it was shortened while it was read</source>
        <translation>the file ends inside record %1: it was shortened while it was read</translation>
    </message>
    <message>
        <source>the deletion mark is &quot;%1&quot; instead of a blank or *</source>
        <translation>the deletion mark is &quot;%1&quot; instead of a blank or *</translation>
    </message>
    <message>
        <source>field %1 holds &quot;%2&quot;, which is not a number</source>
        <translation>field %1 holds &quot;%2&quot;, which is not a number</translation>
    </message>
    <message>
        <source>field %1 holds &quot;%2&quot;, which is not a date yyyymmdd</source>
        <translation>field %1 holds &quot;%2&quot;, which is not a date yyyymmdd</translation>
    </message>
    <message>
        <source>field %1 holds &quot;%2&quot;, which is not a logical value</source>
        <translation>field %1 holds &quot;%2&quot;, which is not a logical value</translation>
    </message>
</context>
<context>
    <name>FantasyCategoryVerdict</name>
    <message>
        <source>Побед</source>
        <translation>Wins</translation>
    </message>
</context>
<context>
    <name>FantasyLeagueImport</name>
    <message>
        <source>Введен некорректный адрес лиги или не введено название лиги для записи! </source>
        <translation>The league address is wrong or no name was given to save the league under! </translation>
    </message>
    <message>
        <source>Залогинетесь на !Yahoo для просмотра этой лиги, нажав кнопку &quot;Выбрать лигу&quot;!</source>
        <translation>Log in to !Yahoo to view this league: press the &quot;Choose league&quot; button!</translation>
    </message>
    <message>
        <source>Обновление завершено!</source>
        <translation>Update finished!</translation>
    </message>
    <message>
        <source>На странице %1 не выбрана команда (в списке команд нет выбранной): её игроков некому записать. Загрузка остановлена, команды лиги &quot;[%2]&quot; оставлены как были.</source>
        <translation>The page %1 has no team selected (none is selected in its team list): there is no team to store its players under. The import stopped; the teams of the league &quot;[%2]&quot; are left as they were.</translation>
    </message>
    <message>
        <source>Страница %1 перенаправляет на другой сайт (%2): туда загрузка не переходит. Загрузка остановлена, команды лиги &quot;[%3]&quot; оставлены как были.</source>
        <translation>The page %1 redirects to another site (%2): the import does not follow it there. The import stopped; the teams of the league &quot;[%3]&quot; are left as they were.</translation>
    </message>
    <message>
        <source>Страница %1: пропущено ссылок на игрока без номера: %2.</source>
        <translation>Page %1: player links without a number skipped: %2.</translation>
    </message>
    <message>
        <source>Страница %1: прочитаны только первые %2 ссылок на игроков, остальные пропущены.</source>
        <translation>Page %1: only the first %2 player links were read, the rest were skipped.</translation>
    </message>
</context>
<context>
    <name>FantasyRatingEngine</name>
    <message>
        <source>Для формирования рейтинга необходимо, чтобы в лиге был как минимум один игрок, сыгравший 3 матча в текущем сезоне! На данный момент рейтинг не может быть подсчитан...</source>
        <translation>The ranking needs at least one player in the league with 3 games played this season! For now the ranking cannot be computed...</translation>
    </message>
</context>
<context>
    <name>FantasyStoreAccess</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Really?

Команда &quot;%1&quot; будет удалена и записана заново такой, как её показывает список.</source>
        <translation>Really?

The team &quot;%1&quot; will be deleted and saved again as the list shows it.</translation>
    </message>
    <message>
        <source>Delete(or Save)</source>
        <translation>Delete(or Save)</translation>
    </message>
    <message>
        <source>Really?

Команда &quot;%1&quot; будет удалена.</source>
        <translation>Really?

The team &quot;%1&quot; will be deleted.</translation>
    </message>
    <message>
        <source>Этот список ещё не загружен и не записан ни под каким названием. Введите название команды ([тег] название):</source>
        <translation>This list has not been loaded or saved under any name yet. Enter the team name ([tag] name):</translation>
    </message>
    <message>
        <source>Такая команда уже существует!</source>
        <translation>This team already exists!</translation>
    </message>
</context>
<context>
    <name>FantasyTeamRating</name>
    <message>
        <source> Команды </source>
        <translation> Teams </translation>
    </message>
    <message>
        <source> Фильтры </source>
        <translation> Filters </translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Projecting :</source>
        <translation>Projecting :</translation>
    </message>
    <message>
        <source>Base   on   stats  of selected  period for week   incld.  Day :</source>
        <translation>Base   on   stats  of selected  period for week   incld.  Day :</translation>
    </message>
</context>
<context>
    <name>FeedSync</name>
    <message>
        <source>%1 %2 new games in the schedule, %3 box scores stored, %4 final games waiting for their box score, %5 lines stored (%6 requests)</source>
        <translation>%1 %2 new games in the schedule, %3 box scores stored, %4 final games waiting for their box score, %5 lines stored (%6 requests)</translation>
    </message>
    <message>
        <source>New league:</source>
        <translation>New league:</translation>
    </message>
    <message>
        <source>Sync:</source>
        <translation>Sync:</translation>
    </message>
    <message>
        <source>Team not known to the program, added outside the conferences: %1</source>
        <translation>Team not known to the program, added outside the conferences: %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refused: %1</translation>
    </message>
</context>
<context>
    <name>FirstStartLeagues</name>
    <message>
        <source>Первый запуск</source>
        <translation>First start</translation>
    </message>
    <message>
        <source>В папке данных %1 нет лиг.

Загрузить настоящие сезоны NBA и WNBA из публичных данных лиг (нужен интернет, несколько минут)?

«Нет» построит демо-лиги.</source>
        <translation>The data folder %1 holds no leagues.

Load the real NBA and WNBA seasons from the leagues&apos; public data (needs the internet, a few minutes)?

&quot;No&quot; builds the demo leagues.</translation>
    </message>
    <message>
        <source>Нет связи с данными лиг: построены демо-лиги (%1)</source>
        <translation>No connection to the league data: demo leagues built (%1)</translation>
    </message>
    <message>
        <source>%1: сезон загружен, %2 игр с протоколами</source>
        <translation>%1: season loaded, %2 games with box scores</translation>
    </message>
    <message>
        <source>%1 не загружена: %2</source>
        <translation>%1 not loaded: %2</translation>
    </message>
</context>
<context>
    <name>GameResultColumns</name>
    <message>
        <source>W %1-%2</source>
        <translation>W %1-%2</translation>
    </message>
    <message>
        <source>L %1-%2</source>
        <translation>L %1-%2</translation>
    </message>
</context>
<context>
    <name>NewLeagueFile</name>
    <message>
        <source>League database already exists: %1</source>
        <translation>League database already exists: %1</translation>
    </message>
    <message>
        <source>Cannot create the folder of %1</source>
        <translation>Cannot create the folder of %1</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Cannot create %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove %1</source>
        <translation>Cannot remove %1</translation>
    </message>
    <message>
        <source>Cannot sync %1</source>
        <translation>Cannot sync %1</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2: %3</source>
        <translation>Cannot move %1 to %2: %3</translation>
    </message>
</context>
<context>
    <name>PaletteFile</name>
    <message>
        <source>line %1: no &apos;=&apos; in %2</source>
        <translation>line %1: no &apos;=&apos; in %2</translation>
    </message>
    <message>
        <source>line %1: unknown colour role %2</source>
        <translation>line %1: unknown colour role %2</translation>
    </message>
    <message>
        <source>line %1: %2 is not a colour</source>
        <translation>line %1: %2 is not a colour</translation>
    </message>
    <message>
        <source>no colour in the [Palette] section</source>
        <translation>no colour in the [Palette] section</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 is more than %2</source>
        <translation>%1 is more than %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PlayerSplits</name>
    <message>
        <source>Январь</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Февраль</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Апрель</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Июнь</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Июль</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Сентябрь</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Октябрь</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Ноябрь</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Декабрь</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Дома</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>В гостях</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Победы</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Поражения</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>0 дней отдыха</source>
        <translation>0 days rest</translation>
    </message>
    <message>
        <source>1 день отдыха</source>
        <translation>1 day rest</translation>
    </message>
    <message>
        <source>2+ дня отдыха</source>
        <translation>2+ days rest</translation>
    </message>
    <message>
        <source>Последние 5</source>
        <translation>Last 5</translation>
    </message>
    <message>
        <source>Последние 10</source>
        <translation>Last 10</translation>
    </message>
    <message>
        <source>vs %1</source>
        <translation>vs %1</translation>
    </message>
</context>
<context>
    <name>PlayerTableLegend</name>
    <message>
        <source>Расшифровка обозначений :</source>
        <translation>Legend :</translation>
    </message>
    <message>
        <source>MIN - минут в среднем за матч</source>
        <translation>MIN - minutes per game</translation>
    </message>
    <message>
        <source>FGM - количество попаданий с игры | FGA - количество попыток с игры | FG% - процент попадания с игры</source>
        <translation>FGM - field goals made | FGA - field goals attempted | FG% - field goal percentage</translation>
    </message>
    <message>
        <source>3PM - заброшенных 3-х за матч | FGA - 3-х очковых попыток за матч | 3P% - процент попадания 3-х очковых</source>
        <translation>3PM - 3-pointers made per game | 3PA - 3-point attempts per game | 3P% - 3-point percentage</translation>
    </message>
    <message>
        <source>FTM - заброшенных штрафных за матч | FTA - попыток со л. штрафного за матч | FT% - процент попадания со штрафных</source>
        <translation>FTM - free throws made per game | FTA - free throws attempted per game | FT% - free throw percentage</translation>
    </message>
    <message>
        <source>REB - подборов в среднем за матч | AST -передач в среднем за матч | TO - потерь в среднем за матч</source>
        <translation>REB - rebounds per game | AST - assists per game | TO - turnovers per game</translation>
    </message>
    <message>
        <source>STL - перехватов в среднем за матч | BLK - блоков в среднем за матч | PTS - очков в среднем за матч</source>
        <translation>STL - steals per game | BLK - blocks per game | PTS - points per game</translation>
    </message>
    <message>
        <source>EFF - полезность в среднем за матч</source>
        <translation>EFF - efficiency per game</translation>
    </message>
    <message>
        <source>*Формула полезности (EFF) : (Pts + Reb + (Ast-TO) +Stl +Blk) - (Field Goals At. - Field Goals M.) - (Free Throws At. - Free Throws M.) .</source>
        <translation>*Efficiency (EFF) : (Pts + Reb + (Ast-TO) +Stl +Blk) - (Field Goals At. - Field Goals M.) - (Free Throws At. - Free Throws M.) .</translation>
    </message>
</context>
<context>
    <name>ProfileRules</name>
    <message>
        <source>Width  : %1kg</source>
        <translation>Width  : %1kg</translation>
    </message>
</context>
<context>
    <name>ProfileWindow</name>
    <message>
        <source>*Double click to get BoxScore!</source>
        <translation>*Double click to get BoxScore!</translation>
    </message>
    <message>
        <source>[Profile]</source>
        <translation>[Profile]</translation>
    </message>
    <message>
        <source>Player : %1</source>
        <translation>Player : %1</translation>
    </message>
    <message>
        <source>Team : %1</source>
        <translation>Team : %1</translation>
    </message>
    <message>
        <source>Height : %1cm</source>
        <translation>Height : %1cm</translation>
    </message>
    <message>
        <source>Birthday  : %1</source>
        <translation>Birthday  : %1</translation>
    </message>
    <message>
        <source>Last        games :</source>
        <translation>Last        games :</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>is %1 bytes, more than the %2 such a file may have</source>
        <translation>is %1 bytes, more than the %2 such a file may have</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>is a FIFO (named pipe), not a regular file</source>
        <translation>is a FIFO (named pipe), not a regular file</translation>
    </message>
    <message>
        <source>is a character device, not a regular file</source>
        <translation>is a character device, not a regular file</translation>
    </message>
    <message>
        <source>is a block device, not a regular file</source>
        <translation>is a block device, not a regular file</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>is a socket, not a regular file</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>is a loop of symbolic links</source>
        <translation>is a loop of symbolic links</translation>
    </message>
    <message>
        <source>is a symbolic link to a file that does not exist</source>
        <translation>is a symbolic link to a file that does not exist</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>cannot be opened: %1</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>ShownValue</name>
    <message>
        <source>%1... (%2 characters)</source>
        <translation>%1... (%2 characters)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (%2 characters)</source>
        <translation>&quot;%1...&quot; (%2 characters)</translation>
    </message>
</context>
<context>
    <name>StartupImport</name>
    <message>
        <source>there is not enough memory for it</source>
        <translation>there is not enough memory for it</translation>
    </message>
    <message>
        <source>%1: dBase tables imported (%2 records)</source>
        <translation>%1: dBase tables imported (%2 records)</translation>
    </message>
    <message>
        <source>%1: dBase tables not imported: %2</source>
        <translation>%1: dBase tables not imported: %2</translation>
    </message>
    <message>
        <source>The league %1 was not imported from its dBase tables: %2</source>
        <translation>The league %1 was not imported from its dBase tables: %2</translation>
    </message>
</context>
<context>
    <name>ThemeCatalog</name>
    <message>
        <source>no theme %1</source>
        <translation>no theme %1</translation>
    </message>
    <message>
        <source>The saved theme %1 cannot be used: %2 %3. The theme %4 is shown instead.</source>
        <translation>The saved theme %1 cannot be used: %2 %3. The theme %4 is shown instead.</translation>
    </message>
</context>
<context>
    <name>zorvex::AnalyticsTab</name>
    <message>
        <source> Таблица и h2h </source>
        <translation> Standings &amp;&amp; h2h </translation>
    </message>
    <message>
        <source> Статистика команд  </source>
        <translation> Team stats  </translation>
    </message>
    <message>
        <source> Статистика игроков  </source>
        <translation> Player stats  </translation>
    </message>
</context>
<context>
    <name>zorvex::BettingFilterChoosers</name>
    <message>
        <source>4) Фора команды :</source>
        <translation>4) Team spread :</translation>
    </message>
    <message>
        <source>Все матчи</source>
        <translation>All games</translation>
    </message>
    <message>
        <source>Фаворит</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>Андердог</source>
        <translation>Underdog</translation>
    </message>
    <message>
        <source>5) Фора от / до :</source>
        <translation>5) Spread from / to :</translation>
    </message>
    <message>
        <source>Фора команды от (в очках)</source>
        <translation>Team spread from (points)</translation>
    </message>
    <message>
        <source>Фора команды до (в очках)</source>
        <translation>Team spread to (points)</translation>
    </message>
    <message>
        <source>6) Форма :</source>
        <translation>6) Form :</translation>
    </message>
    <message>
        <source>Весь сезон</source>
        <translation>Whole season</translation>
    </message>
    <message>
        <source>Последние 5 игр</source>
        <translation>Last 5 games</translation>
    </message>
    <message>
        <source>Последние 10 игр</source>
        <translation>Last 10 games</translation>
    </message>
    <message>
        <source>7) Сезоны :</source>
        <translation>7) Seasons :</translation>
    </message>
    <message>
        <source>Этот сезон</source>
        <translation>This season</translation>
    </message>
    <message>
        <source>Последние 3 сезона</source>
        <translation>Last 3 seasons</translation>
    </message>
    <message>
        <source>Все сезоны</source>
        <translation>All seasons</translation>
    </message>
</context>
<context>
    <name>zorvex::BrowserTab</name>
    <message>
        <source>Портал :</source>
        <translation>Portal :</translation>
    </message>
    <message>
        <source>Травмы :</source>
        <translation>Injuries :</translation>
    </message>
    <message>
        <source>Команды :</source>
        <translation>Teams :</translation>
    </message>
    <message>
        <source>Порталы :</source>
        <translation>Portals :</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Close [all]</source>
        <translation>Close [all]</translation>
    </message>
    <message>
        <source>Матч :</source>
        <translation>Game :</translation>
    </message>
    <message>
        <source>*Матч выбирается в календаре (пробел)</source>
        <translation>*Pick the game in the calendar (space)</translation>
    </message>
    <message>
        <source>Команды (%1) :</source>
        <translation>Teams (%1) :</translation>
    </message>
</context>
<context>
    <name>zorvex::BusyIndicator</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>zorvex::CalendarView</name>
    <message>
        <source>Календарь матчей:</source>
        <translation>Schedule:</translation>
    </message>
    <message>
        <source>*Click to activate Selected Teams!</source>
        <translation>*Click to activate Selected Teams!</translation>
    </message>
</context>
<context>
    <name>zorvex::ChoiceLists</name>
    <message>
        <source>Везде</source>
        <translation>All games</translation>
    </message>
    <message>
        <source>Дома</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>На выезде</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Все ситуации</source>
        <translation>All situations</translation>
    </message>
    <message>
        <source>0 ДНЕЙ отдыха</source>
        <translation>0 DAYS of rest</translation>
    </message>
    <message>
        <source>3 ДНЯ отдыха и больше</source>
        <translation>3+ DAYS of rest</translation>
    </message>
    <message>
        <source>Фора</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Тотал</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Четверть 1</source>
        <translation>Quarter 1</translation>
    </message>
    <message>
        <source>Четверть 2</source>
        <translation>Quarter 2</translation>
    </message>
    <message>
        <source>Четверть 3</source>
        <translation>Quarter 3</translation>
    </message>
    <message>
        <source>Четверть 4</source>
        <translation>Quarter 4</translation>
    </message>
    <message>
        <source>Половина 1</source>
        <translation>Half 1</translation>
    </message>
    <message>
        <source>Половина 2</source>
        <translation>Half 2</translation>
    </message>
    <message>
        <source>Вся игра</source>
        <translation>Full game</translation>
    </message>
    <message>
        <source>Абсолютный результат</source>
        <translation>Absolute result</translation>
    </message>
    <message>
        <source>Относительный (от линии)</source>
        <translation>Relative (vs. line)</translation>
    </message>
    <message>
        <source>Четверти</source>
        <translation>Quarters</translation>
    </message>
    <message>
        <source>Половины</source>
        <translation>Halves</translation>
    </message>
    <message>
        <source>После победы</source>
        <translation>After a win</translation>
    </message>
    <message>
        <source>После поражения</source>
        <translation>After a loss</translation>
    </message>
    <message>
        <source>После пробития форы</source>
        <translation>After a cover</translation>
    </message>
    <message>
        <source>После непробития форы</source>
        <translation>After a failed cover</translation>
    </message>
    <message>
        <source>Против своей конференции</source>
        <translation>Vs own conference</translation>
    </message>
    <message>
        <source>Против своего дивизиона</source>
        <translation>Vs own division</translation>
    </message>
    <message>
        <source>Против команд выше 50%</source>
        <translation>Vs teams over .500</translation>
    </message>
</context>
<context>
    <name>zorvex::ConferenceStandings</name>
    <message>
        <source>Eastern Conference</source>
        <translation>Eastern Conference</translation>
    </message>
    <message>
        <source>Western Conference</source>
        <translation>Western Conference</translation>
    </message>
    <message>
        <source>Playoff&apos;s Grid</source>
        <translation>Playoff&apos;s Grid</translation>
    </message>
    <message>
        <source>tables Reload (b15)</source>
        <translation>tables Reload (b15)</translation>
    </message>
    <message>
        <source>*Double click to get Roster!</source>
        <translation>*Double click to get Roster!</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Road</translation>
    </message>
    <message>
        <source>L10</source>
        <translation>L10</translation>
    </message>
    <message>
        <source>Strk</source>
        <translation>Strk</translation>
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
        <translation>Courts:
Player[N]: N - the player&apos;s EFF at his main position, EFF-3 at his second.
Under the name: height cm : weight kg &lt;age&gt;.
empty[0]: the spot is open.
Starting five on the left, second unit on the right.</translation>
    </message>
</context>
<context>
    <name>zorvex::DetailWindows</name>
    <message>
        <source>-BOXSCORE-Profiles Manager-</source>
        <translation>-BOXSCORE-Profiles Manager-</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>zorvex::FantasyComparePage</name>
    <message>
        <source>1] и 2] : игроки и итоги команд</source>
        <translation>1] and 2] : players and team totals</translation>
    </message>
    <message>
        <source>Итог по категориям: у кого больше (TO: меньше), тот и выиграл категорию</source>
        <translation>Categories: the higher figure wins the category (TO: the lower)</translation>
    </message>
    <message>
        <source>Категория</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Победа</source>
        <translation>Winner</translation>
    </message>
</context>
<context>
    <name>zorvex::FantasyCompareStorePanel</name>
    <message>
        <source>Игрок команды :</source>
        <translation>Team player :</translation>
    </message>
    <message>
        <source>Отменить выбор</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ваши команды :</source>
        <translation>Your teams :</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
</context>
<context>
    <name>zorvex::FantasyImportPage</name>
    <message>
        <source>Команды записаны в лигу %1, в которой началась загрузка (сейчас открыта лига %2).</source>
        <translation>The teams were saved in the league %1, where the import started (the league %2 is open now).</translation>
    </message>
    <message>
        <source>Страница не загрузилась за 30 секунд: </source>
        <translation>The page did not load in 30 seconds: </translation>
    </message>
    <message>
        <source>Выбрать лигу</source>
        <translation>Choose league</translation>
    </message>
    <message>
        <source>*Connection is required!</source>
        <translation>*Connection is required!</translation>
    </message>
    <message>
        <source>Выбрать другую(не свою) лигу (only public) :</source>
        <translation>Choose another (not your own) league (only public) :</translation>
    </message>
    <message>
        <source>([url] - адрес лиги)</source>
        <translation>([url] - league address)</translation>
    </message>
    <message>
        <source>Введите название, под которым должна быть записана лига и нажмите Refresh :</source>
        <translation>Enter the name to save the league under and press Refresh :</translation>
    </message>
    <message>
        <source>(max 7 символов)</source>
        <translation>(max 7 characters)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>1)Нажмите кнопку &quot;Выбрать лигу&quot;.
2)Залогинетесь(если необходимо) и перейдите на заглавную страницу нужной Вам лиги.
3)Появится адрес записываемой лиги. Введите название, под которым запишется лига. Нажмите &quot;Refresh&quot;.
* Для public-лиги достаточно ввести её адрес в поле &quot;Адрес лиги&quot; и выполнить п.3, не выполняя п.1,2.</source>
        <translation>1)Press the &quot;Choose league&quot; button.
2)Log in (if needed) and go to the main page of your league.
3)The address of the league shows up. Enter the name to save the league under. Press &quot;Refresh&quot;.
* For a public league, enter its address in the &quot;League address&quot; box and do step 3, skipping steps 1 and 2.</translation>
    </message>
</context>
<context>
    <name>zorvex::FantasyRankingPage</name>
    <message>
        <source>Статистика игроков лиги:</source>
        <translation>League player stats:</translation>
    </message>
    <message>
        <source>*Click to get Games List! | **Double click to get Profile!</source>
        <translation>*Click to get Games List! | **Double click to get Profile!</translation>
    </message>
    <message>
        <source>Conditions :</source>
        <translation>Conditions :</translation>
    </message>
    <message>
        <source>Все игроки НБА</source>
        <translation>All NBA players</translation>
    </message>
    <message>
        <source>Игроки команды</source>
        <translation>Team players</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>View</translation>
    </message>
    <message>
        <source>z по категориям</source>
        <translation>z per category</translation>
    </message>
    <message>
        <source>Столбец z для каждой категории рейтинга после Z</source>
        <translation>A z column for every rated category after Z</translation>
    </message>
    <message>
        <source>Пул Z (игроков):</source>
        <translation>Z pool (players):</translation>
    </message>
    <message>
        <source>Команд в лиге x игроков в составе: с ними сравнивается Z</source>
        <translation>Teams in the league x players on a roster: the players Z is measured against</translation>
    </message>
    <message>
        <source>Свободные агенты лиги:</source>
        <translation>Free agents of league:</translation>
    </message>
    <message>
        <source>Только игроки, которых нет ни в одной команде лиги</source>
        <translation>Only players on no team of the league</translation>
    </message>
</context>
<context>
    <name>zorvex::FantasyRatingPanel</name>
    <message>
        <source>Stats For :</source>
        <translation>Stats For :</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Week incld. Day :</source>
        <translation>Week incld. Day :</translation>
    </message>
    <message>
        <source>Positions :</source>
        <translation>Positions :</translation>
    </message>
    <message>
        <source>MIN      Games</source>
        <translation>MIN      Games</translation>
    </message>
    <message>
        <source>Zero is Unlimited</source>
        <translation>Zero is Unlimited</translation>
    </message>
    <message>
        <source>Base :</source>
        <translation>Base :</translation>
    </message>
    <message>
        <source>per Minute</source>
        <translation>per Minute</translation>
    </message>
    <message>
        <source>per Game</source>
        <translation>per Game</translation>
    </message>
    <message>
        <source>Arena :</source>
        <translation>Arena :</translation>
    </message>
    <message>
        <source>all Games</source>
        <translation>all Games</translation>
    </message>
    <message>
        <source>Rank System :</source>
        <translation>Rank System :</translation>
    </message>
</context>
<context>
    <name>zorvex::FantasySchedulePage</name>
    <message>
        <source>Календарь матчей команд :</source>
        <translation>Team schedules :</translation>
    </message>
    <message>
        <source>*Double click to set selected week!</source>
        <translation>*Double click to set selected week!</translation>
    </message>
    <message>
        <source>Подсчитать</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>zorvex::FantasyTab</name>
    <message>
        <source> Ранкинг / Статистика игроков </source>
        <translation> Rankings / Player stats </translation>
    </message>
    <message>
        <source> Статистика команд </source>
        <translation> Team stats </translation>
    </message>
    <message>
        <source> Сравнение команд / Анализ трейдов </source>
        <translation> Team comparison / Trade analysis </translation>
    </message>
    <message>
        <source> Календарь матчей </source>
        <translation> Schedule </translation>
    </message>
    <message>
        <source> Загрузка лиг c !Yahoo</source>
        <translation> League import from !Yahoo</translation>
    </message>
</context>
<context>
    <name>zorvex::FantasyTeamStorePanel</name>
    <message>
        <source>Список не загружен ни из какой команды: загрузите команду (Load) или запишите список под новым названием (&quot;Добавить&quot;).</source>
        <translation>The list was not loaded from any team: load a team (Load) or save the list under a new name (&quot;Add&quot;).</translation>
    </message>
    <message>
        <source>Такая команда уже существует!</source>
        <translation>This team already exists!</translation>
    </message>
    <message>
        <source>Игрок команды :</source>
        <translation>Team player :</translation>
    </message>
    <message>
        <source>Выбранные игроки :</source>
        <translation>Selected players :</translation>
    </message>
    <message>
        <source>Отменить выбор</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ваши команды :</source>
        <translation>Your teams :</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Добавить (введите название)</source>
        <translation>Add (enter a name)</translation>
    </message>
</context>
<context>
    <name>zorvex::FantasyTeamsPage</name>
    <message>
        <source>Статистика игроков команды:</source>
        <translation>Team player stats:</translation>
    </message>
    <message>
        <source>*Click to get Games List! | **Double click to get Profile!</source>
        <translation>*Click to get Games List! | **Double click to get Profile!</translation>
    </message>
    <message>
        <source>Save to notebook</source>
        <translation>Save to notebook</translation>
    </message>
    <message>
        <source>Double click removes a line</source>
        <translation>Double click removes a line</translation>
    </message>
</context>
<context>
    <name>zorvex::GamesControlPanel</name>
    <message>
        <source>&lt;&lt; Календарь</source>
        <translation>&lt;&lt; Schedule</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Расписание матчей :</source>
        <translation>Game schedule :</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Результаты &gt;&gt;</source>
        <translation>Results &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>zorvex::GamesDayDialog</name>
    <message>
        <source>Games today</source>
        <translation>Games today</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Prev</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>zorvex::GamesTab</name>
    <message>
        <source>Все команды</source>
        <translation>All teams</translation>
    </message>
    <message>
        <source>Все матчи</source>
        <translation>All games</translation>
    </message>
</context>
<context>
    <name>zorvex::GridTitles</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>3P%</source>
        <translation>3P%</translation>
    </message>
    <message>
        <source>3PA</source>
        <translation>3PA</translation>
    </message>
    <message>
        <source>3PM</source>
        <translation>3PM</translation>
    </message>
    <message>
        <source>3PM-A</source>
        <translation>3PM-A</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>AST</source>
        <translation>AST</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>AT</translation>
    </message>
    <message>
        <source>ATS</source>
        <translation>ATS</translation>
    </message>
    <message>
        <source>Ast</source>
        <translation>Ast</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>BL</source>
        <translation>BL</translation>
    </message>
    <message>
        <source>BLK</source>
        <translation>BLK</translation>
    </message>
    <message>
        <source>Blk</source>
        <translation>Blk</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Born</translation>
    </message>
    <message>
        <source>DRb</source>
        <translation>DRb</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Df1</source>
        <translation>Df1</translation>
    </message>
    <message>
        <source>Df2</source>
        <translation>Df2</translation>
    </message>
    <message>
        <source>Df3</source>
        <translation>Df3</translation>
    </message>
    <message>
        <source>Df4</source>
        <translation>Df4</translation>
    </message>
    <message>
        <source>DfF</source>
        <translation>DfF</translation>
    </message>
    <message>
        <source>EFF</source>
        <translation>EFF</translation>
    </message>
    <message>
        <source>FG</source>
        <translation>FG</translation>
    </message>
    <message>
        <source>FG%</source>
        <translation>FG%</translation>
    </message>
    <message>
        <source>FGA</source>
        <translation>FGA</translation>
    </message>
    <message>
        <source>FGM</source>
        <translation>FGM</translation>
    </message>
    <message>
        <source>FGM-A</source>
        <translation>FGM-A</translation>
    </message>
    <message>
        <source>FPA</source>
        <translation>FPA</translation>
    </message>
    <message>
        <source>FPM</source>
        <translation>FPM</translation>
    </message>
    <message>
        <source>FT</source>
        <translation>FT</translation>
    </message>
    <message>
        <source>FT%</source>
        <translation>FT%</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>FTA</translation>
    </message>
    <message>
        <source>FTM</source>
        <translation>FTM</translation>
    </message>
    <message>
        <source>FTM-A</source>
        <translation>FTM-A</translation>
    </message>
    <message>
        <source>Fl</source>
        <translation>Fl</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>GP</source>
        <translation>GP</translation>
    </message>
    <message>
        <source>GS</source>
        <translation>GS</translation>
    </message>
    <message>
        <source>GT</source>
        <translation>GT</translation>
    </message>
    <message>
        <source>Gms</source>
        <translation>Gms</translation>
    </message>
    <message>
        <source>H1</source>
        <translation>H1</translation>
    </message>
    <message>
        <source>H2</source>
        <translation>H2</translation>
    </message>
    <message>
        <source>HF</source>
        <translation>HF</translation>
    </message>
    <message>
        <source>H[cm]</source>
        <translation>H[cm]</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>LDf1</source>
        <translation>LDf1</translation>
    </message>
    <message>
        <source>LDf2</source>
        <translation>LDf2</translation>
    </message>
    <message>
        <source>LDf3</source>
        <translation>LDf3</translation>
    </message>
    <message>
        <source>LDf4</source>
        <translation>LDf4</translation>
    </message>
    <message>
        <source>LDfF</source>
        <translation>LDfF</translation>
    </message>
    <message>
        <source>LS</source>
        <translation>LS</translation>
    </message>
    <message>
        <source>LT</source>
        <translation>LT</translation>
    </message>
    <message>
        <source>LTt1</source>
        <translation>LTt1</translation>
    </message>
    <message>
        <source>LTt2</source>
        <translation>LTt2</translation>
    </message>
    <message>
        <source>LTt3</source>
        <translation>LTt3</translation>
    </message>
    <message>
        <source>LTt4</source>
        <translation>LTt4</translation>
    </message>
    <message>
        <source>LTtF</source>
        <translation>LTtF</translation>
    </message>
    <message>
        <source>League</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>O%</source>
        <translation>O%</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>ORb</source>
        <translation>ORb</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>PTS</source>
        <translation>PTS</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>Q1</source>
        <translation>Q1</translation>
    </message>
    <message>
        <source>Q2</source>
        <translation>Q2</translation>
    </message>
    <message>
        <source>Q3</source>
        <translation>Q3</translation>
    </message>
    <message>
        <source>Q4</source>
        <translation>Q4</translation>
    </message>
    <message>
        <source>REB</source>
        <translation>REB</translation>
    </message>
    <message>
        <source>Reb</source>
        <translation>Reb</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>S+A</source>
        <translation>S+A</translation>
    </message>
    <message>
        <source>S+L</source>
        <translation>S+L</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>STL</source>
        <translation>STL</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Stl</source>
        <translation>Stl</translation>
    </message>
    <message>
        <source>TG</source>
        <translation>TG</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>TOs</source>
        <translation>TOs</translation>
    </message>
    <message>
        <source>TR</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Tt1</source>
        <translation>Tt1</translation>
    </message>
    <message>
        <source>Tt2</source>
        <translation>Tt2</translation>
    </message>
    <message>
        <source>Tt3</source>
        <translation>Tt3</translation>
    </message>
    <message>
        <source>Tt4</source>
        <translation>Tt4</translation>
    </message>
    <message>
        <source>TtF</source>
        <translation>TtF</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>User Team</source>
        <translation>User Team</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>WTeam</source>
        <translation>WTeam</translation>
    </message>
    <message>
        <source>W[kg]</source>
        <translation>W[kg]</translation>
    </message>
    <message>
        <source>oAT</source>
        <translation>oAT</translation>
    </message>
    <message>
        <source>oBL</source>
        <translation>oBL</translation>
    </message>
    <message>
        <source>oFG</source>
        <translation>oFG</translation>
    </message>
    <message>
        <source>oFT</source>
        <translation>oFT</translation>
    </message>
    <message>
        <source>oFl</source>
        <translation>oFl</translation>
    </message>
    <message>
        <source>oH1</source>
        <translation>oH1</translation>
    </message>
    <message>
        <source>oH2</source>
        <translation>oH2</translation>
    </message>
    <message>
        <source>oOR</source>
        <translation>oOR</translation>
    </message>
    <message>
        <source>oPF</source>
        <translation>oPF</translation>
    </message>
    <message>
        <source>oPT</source>
        <translation>oPT</translation>
    </message>
    <message>
        <source>oQ1</source>
        <translation>oQ1</translation>
    </message>
    <message>
        <source>oQ2</source>
        <translation>oQ2</translation>
    </message>
    <message>
        <source>oQ3</source>
        <translation>oQ3</translation>
    </message>
    <message>
        <source>oQ4</source>
        <translation>oQ4</translation>
    </message>
    <message>
        <source>oST</source>
        <translation>oST</translation>
    </message>
    <message>
        <source>oTG</source>
        <translation>oTG</translation>
    </message>
    <message>
        <source>oTO</source>
        <translation>oTO</translation>
    </message>
    <message>
        <source>oTR</source>
        <translation>oTR</translation>
    </message>
</context>
<context>
    <name>zorvex::GuidePages</name>
    <message>
        <source>Fantasy</source>
        <translation>Fantasy</translation>
    </message>
    <message>
        <source>Окно и верхнее меню</source>
        <translation>The window and the top menu</translation>
    </message>
    <message>
        <source>Игроки</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Команды</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Матчи и таблица</source>
        <translation>Games and standings</translation>
    </message>
    <message>
        <source>Аналитика</source>
        <translation>Analytics</translation>
    </message>
    <message>
        <source>Браузер</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Профили и протоколы матчей</source>
        <translation>Profiles and box scores</translation>
    </message>
    <message>
        <source>Загрузка сыгранных матчей</source>
        <translation>Loading played games</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>zorvex::HeadToHeadPanel</name>
    <message>
        <source>1]Личные встречи.</source>
        <translation>1]Head to head.</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>turn</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Баланс :</source>
        <translation>Record :</translation>
    </message>
    <message>
        <source>2]Матчи команды.</source>
        <translation>2]Team games.</translation>
    </message>
    <message>
        <source> Матчи команды  :</source>
        <translation> Team games  :</translation>
    </message>
</context>
<context>
    <name>zorvex::HelpWindow</name>
    <message>
        <source>Zorvex: руководство пользователя</source>
        <translation>Zorvex: user guide</translation>
    </message>
</context>
<context>
    <name>zorvex::LineChartView</name>
    <message>
        <source>[Game to Game stats]</source>
        <translation>[Game to Game stats]</translation>
    </message>
</context>
<context>
    <name>zorvex::LineStandingsPage</name>
    <message>
        <source>Показать таблицы</source>
        <translation>Show the standings</translation>
    </message>
    <message>
        <source>Показать матчи команд</source>
        <translation>Show the teams&apos; games</translation>
    </message>
    <message>
        <source>Построить таблицы по фильтрам</source>
        <translation>Build the standings by the filters</translation>
    </message>
    <message>
        <source>G - игр | W - побед | L - поражений | Pct - процент | Scr - забито | oScr - пр-но </source>
        <translation>G - games | W - wins | L - losses | Pct - percentage | Scr - scored | oScr - allowed </translation>
    </message>
    <message>
        <source>G - игр (-расходы) | W - пробитий фор | L - проигрышей фор</source>
        <translation>G - games (-pushes) | W - covers | L - non-covers</translation>
    </message>
    <message>
        <source>ATS - процент пробития фор | SPL - забито+фора | oScr - пропущено </source>
        <translation>ATS - cover percentage | SPL - scored+spread | oScr - allowed </translation>
    </message>
    <message>
        <source>G - игр (-расходы) | O - игр на болше | U -  игр на меньше</source>
        <translation>G - games (-pushes) | O - overs | U - unders</translation>
    </message>
    <message>
        <source>OPct - процент пробития тоталов | gScr - забито | Total - средний тотал </source>
        <translation>OPct - over percentage | gScr - scored | Total - average total </translation>
    </message>
    <message>
        <source>HF - хозяева забросили | AF - гости забросили</source>
        <translation>HF - home team scored | AF - away team scored</translation>
    </message>
    <message>
        <source>LS - фора перед матчем | GS - фора результаты игры</source>
        <translation>LS - spread before the game | GS - spread by the result</translation>
    </message>
    <message>
        <source>LT - тотал перед матчем | GT - тотал игры</source>
        <translation>LT - total before the game | GT - game total</translation>
    </message>
    <message>
        <source>Purple mark - team loses (поражения команды)</source>
        <translation>Purple mark - team loses</translation>
    </message>
    <message>
        <source>Blue mark - cover/over (пробита фора/тотал)</source>
        <translation>Blue mark - cover/over</translation>
    </message>
    <message>
        <source>Положение команд :</source>
        <translation>Standings :</translation>
    </message>
    <message>
        <source>Восточная конференция</source>
        <translation>Eastern Conference</translation>
    </message>
    <message>
        <source>Западная конференция</source>
        <translation>Western Conference</translation>
    </message>
    <message>
        <source> Таблица </source>
        <translation> Standings </translation>
    </message>
    <message>
        <source> Матчи </source>
        <translation> Games </translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>View</translation>
    </message>
    <message>
        <source>1) Фора-тотал :</source>
        <translation>1) Spread/total :</translation>
    </message>
    <message>
        <source>2) Отрезок матча :</source>
        <translation>2) Game segment :</translation>
    </message>
    <message>
        <source>3) Тип таблицы :</source>
        <translation>3) Table type :</translation>
    </message>
    <message>
        <source>Фильтры ЛВ таблицы</source>
        <translation>Left table filters</translation>
    </message>
    <message>
        <source>1) Дома / На выезде :</source>
        <translation>1) Home / Away :</translation>
    </message>
    <message>
        <source>2) По ситуации :</source>
        <translation>2) Situation :</translation>
    </message>
    <message>
        <source>Фильтры ПР таблицы</source>
        <translation>Right table filters</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Standings</translation>
    </message>
    <message>
        <source>Матчи</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>NBA Standings [W/L, ATS or Overs]</source>
        <translation>NBA Standings [W/L, ATS or Overs]</translation>
    </message>
    <message>
        <source>*Сlick to get Games List!</source>
        <translation>*Click to get Games List!</translation>
    </message>
    <message>
        <source>Личные встречи :</source>
        <translation>Head to head :</translation>
    </message>
    <message>
        <source>*Double click to get BoxScore!</source>
        <translation>*Double click to get BoxScore!</translation>
    </message>
    <message>
        <source>Матчи команды :</source>
        <translation>Team games :</translation>
    </message>
    <message>
        <source>Selected games [filtred]</source>
        <translation>Selected games [filtred]</translation>
    </message>
    <message>
        <source>P - возвратов (ничьи, ровно по линии) | M - средняя разница (от линии)</source>
        <translation>P - pushes (ties, right on the line) | M - average margin (against the line)</translation>
    </message>
</context>
<context>
    <name>zorvex::MainWindow</name>
    <message>
        <source> [Игроки]  </source>
        <translation> [Players]  </translation>
    </message>
    <message>
        <source> [Команды]  </source>
        <translation> [Teams]  </translation>
    </message>
    <message>
        <source> [Матчи и Таблица]  </source>
        <translation> [Games &amp;&amp; Standings]  </translation>
    </message>
    <message>
        <source> [Fantasy NBA]  </source>
        <translation> [Fantasy NBA]  </translation>
    </message>
    <message>
        <source> [Аналитика]  </source>
        <translation> [Analytics]  </translation>
    </message>
    <message>
        <source> [Браузер]  </source>
        <translation> [Browser]  </translation>
    </message>
</context>
<context>
    <name>zorvex::PhotoFrame</name>
    <message>
        <source> no FOTO</source>
        <translation> no FOTO</translation>
    </message>
</context>
<context>
    <name>zorvex::PlayerAnalyticsPages</name>
    <message>
        <source> Игровая статистика  </source>
        <translation> Game stats  </translation>
    </message>
    <message>
        <source> Графики игроков </source>
        <translation> Player charts </translation>
    </message>
    <message>
        <source> Сплиты игрока </source>
        <translation> Player splits </translation>
    </message>
</context>
<context>
    <name>zorvex::PlayerChartsPage</name>
    <message>
        <source>Игрок команды :</source>
        <translation>Team player :</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>View</translation>
    </message>
    <message>
        <source>1) Дома / На выезде :</source>
        <translation>1) Home / Away :</translation>
    </message>
    <message>
        <source>2) По сопернику :</source>
        <translation>2) By opponent :</translation>
    </message>
    <message>
        <source>Все команды</source>
        <translation>All teams</translation>
    </message>
    <message>
        <source>все сезоны</source>
        <translation>all seasons</translation>
    </message>
    <message>
        <source>текущая база</source>
        <translation>this season</translation>
    </message>
    <message>
        <source>[Game to Game stats]</source>
        <translation>[Game to Game stats]</translation>
    </message>
</context>
<context>
    <name>zorvex::PlayerSplitsPage</name>
    <message>
        <source>Сплиты игрока:</source>
        <translation>Player splits:</translation>
    </message>
    <message>
        <source>Игрок :</source>
        <translation>Player :</translation>
    </message>
    <message>
        <source>на 36 минут</source>
        <translation>per 36 minutes</translation>
    </message>
    <message>
        <source> (на 36 минут)</source>
        <translation> (per 36 minutes)</translation>
    </message>
    <message>
        <source>*Клик по игроку в средних
показывает его сплиты.</source>
        <translation>*A click on a player in the
averages shows his splits.</translation>
    </message>
</context>
<context>
    <name>zorvex::PlayerStatsPage</name>
    <message>
        <source>Min - игровое время | FPM - попаданий среднего броска | FPA - средних бросков | FG - процент попадания среднего броска | 3PM - трехочковых попаданий | </source>
        <translation>Min - minutes | FPM - 2-pointers made | FPA - 2-point attempts | FG - 2-point percentage | 3PM - 3-pointers made | </translation>
    </message>
    <message>
        <source>3PA - трехочковых бросков | TG - процент трехочковых | 1PM - попаданий со штрафных | 1PA - штрафных бросков | FT - процент попадания штрафных | </source>
        <translation>3PA - 3-point attempts | TG - 3-point percentage | 1PM - free throws made | 1PA - free throw attempts | FT - free throw percentage | </translation>
    </message>
    <message>
        <source>OR - подборов в нападении | TR - всего подборов | AT - передач | TO - потерь | ST - перехватов | BL - блоков | PF - фолов | PT - очков</source>
        <translation>OR - offensive rebounds | TR - total rebounds | AT - assists | TO - turnovers | ST - steals | BL - blocks | PF - fouls | PT - points</translation>
    </message>
    <message>
        <source>Статистика игроков лиги:</source>
        <translation>League player stats:</translation>
    </message>
    <message>
        <source>*Click to get Games List!</source>
        <translation>*Click to get Games List!</translation>
    </message>
    <message>
        <source>Статистика выбранного игрока:</source>
        <translation>Selected player stats:</translation>
    </message>
    <message>
        <source>*Double click to get BoxScore!</source>
        <translation>*Double click to get BoxScore!</translation>
    </message>
    <message>
        <source>все игроки НБА</source>
        <translation>all NBA players</translation>
    </message>
    <message>
        <source>игроки команды</source>
        <translation>team players</translation>
    </message>
    <message>
        <source>1) Дома / На выезде :</source>
        <translation>1) Home / Away :</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Совет :</source>
        <translation>Tip :</translation>
    </message>
    <message>
        <source>*Наиболее полная статистика
находится в разделе &quot;Fantasy&quot;.</source>
        <translation>*The fullest stats are
in the &quot;Fantasy&quot; tab.</translation>
    </message>
    <message>
        <source>Перейти!</source>
        <translation>Go!</translation>
    </message>
    <message>
        <source>Все игроки НБА</source>
        <translation>All NBA players</translation>
    </message>
</context>
<context>
    <name>zorvex::PlayersTab</name>
    <message>
        <source>Игрок не найден: %1</source>
        <translation>Player not found: %1</translation>
    </message>
    <message>
        <source>Статистика игроков лиги:</source>
        <translation>League player stats:</translation>
    </message>
    <message>
        <source>*Double click to get Profile!</source>
        <translation>*Double click to get Profile!</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Displayed : %1</source>
        <translation>Displayed : %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>SEARCH</translation>
    </message>
    <message>
        <source>Искать дальше?</source>
        <translation>Search further?</translation>
    </message>
</context>
<context>
    <name>zorvex::PlayoffBracketView</name>
    <message>
        <source>No play-off season in this league.</source>
        <translation>No play-off season in this league.</translation>
    </message>
    <message>
        <source>%1: no games played yet.</source>
        <translation>%1: no games played yet.</translation>
    </message>
</context>
<context>
    <name>zorvex::QuarterAnalysisPage</name>
    <message>
        <source>Q1 (Q2,Q3,Q4) - заброшено в 1 (2,3,4) четверти | oQ1 (oQ2,oQ3,oQ4) - пропущено ... | Df1 (Df2, Df3, Df4) - разница в 1 (2,3,4) четверти | Tt1 (Tt2, Tt3, Tt4) - тотал ...</source>
        <translation>Q1 (Q2,Q3,Q4) - scored in quarter 1 (2,3,4) | oQ1 (oQ2,oQ3,oQ4) - allowed ... | Df1 (Df2, Df3, Df4) - margin in quarter 1 (2,3,4) | Tt1 (Tt2, Tt3, Tt4) - total ...</translation>
    </message>
    <message>
        <source>LDf1 (LDf2, LDf3, LDf4) - разница в 1 (2,3,4) четверти МИНУС ЛИНИЯ | LTt1 (LTt2, LTt3, LTt4) - тотал 1 (2,3,4) четверти МИНУС ЛИНИЯ</source>
        <translation>LDf1 (LDf2, LDf3, LDf4) - margin in quarter 1 (2,3,4) MINUS THE LINE | LTt1 (LTt2, LTt3, LTt4) - total of quarter 1 (2,3,4) MINUS THE LINE</translation>
    </message>
    <message>
        <source>Fl, oFl - заброшено/пропущено за матч, DfF - разница в матче, TtF - тотал матча, LDfF - разница в матче МИНУС ЛИНИЯ, LTtF - тотал матча МИНУС ЛИНИЯ</source>
        <translation>Fl, oFl - scored/allowed in the game, DfF - game margin, TtF - game total, LDfF - game margin MINUS THE LINE, LTtF - game total MINUS THE LINE</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>View</translation>
    </message>
    <message>
        <source>1) Дома / На выезде :</source>
        <translation>1) Home / Away :</translation>
    </message>
    <message>
        <source>1) Отрезок матча :</source>
        <translation>1) Game segment :</translation>
    </message>
    <message>
        <source>2) Тип графика :</source>
        <translation>2) Chart type :</translation>
    </message>
    <message>
        <source>Статистика команд :</source>
        <translation>Team stats :</translation>
    </message>
    <message>
        <source>*Double click get Roster!</source>
        <translation>*Double click get Roster!</translation>
    </message>
</context>
<context>
    <name>zorvex::RefreshLoader</name>
    <message>
        <source>Обновление не требуется!</source>
        <translation>Nothing to update!</translation>
    </message>
    <message>
        <source>Больше данных на сервере нет!</source>
        <translation>No more data on the server!</translation>
    </message>
    <message>
        <source>Обновление завершено!</source>
        <translation>Update finished!</translation>
    </message>
    <message>
        <source>Обновлено  :   %1    из  %2  игр.</source>
        <translation>Updated  :   %1    of  %2  games.</translation>
    </message>
</context>
<context>
    <name>zorvex::RefreshPanel</name>
    <message>
        <source>Источник: сервер обновлений</source>
        <translation>Source: update server</translation>
    </message>
    <message>
        <source>Источник: публичный фид лиги</source>
        <translation>Source: public league feed</translation>
    </message>
    <message>
        <source>Обновление</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Обновлено  :   0    из    0    игр.</source>
        <translation>Updated  :   0    of    0    games.</translation>
    </message>
    <message>
        <source>Refresh [%1]</source>
        <translation>Refresh [%1]</translation>
    </message>
    <message>
        <source>The newest season of the season list (db2) cannot be used: the refresh does not start.</source>
        <translation>The newest season of the season list (db2) cannot be used: the refresh does not start.</translation>
    </message>
</context>
<context>
    <name>zorvex::ResultsView</name>
    <message>
        <source>Результаты матчей:</source>
        <translation>Game results:</translation>
    </message>
    <message>
        <source>*Double click to get BoxScore!</source>
        <translation>*Double click to get BoxScore!</translation>
    </message>
</context>
<context>
    <name>zorvex::SeasonNames</name>
    <message>
        <source>Сезон %1</source>
        <translation>Season %1</translation>
    </message>
</context>
<context>
    <name>zorvex::Shell</name>
    <message>
        <source>Another action is still waiting (for a page, an answer or a message box to close); this one was not done. Try it again when that action has finished.</source>
        <translation>Another action is still waiting (for a page, an answer or a message box to close); this one was not done. Try it again when that action has finished.</translation>
    </message>
    <message>
        <source>The season &quot;%1&quot; has no row with SInDEX = %2 in db2: the season &quot;%3&quot; stays shown.</source>
        <translation>The season &quot;%1&quot; has no row with SInDEX = %2 in db2: the season &quot;%3&quot; stays shown.</translation>
    </message>
</context>
<context>
    <name>zorvex::TeamChartsPage</name>
    <message>
        <source>Команда :</source>
        <translation>Team :</translation>
    </message>
    <message>
        <source>1) Фора-тотал :</source>
        <translation>1) Spread/total :</translation>
    </message>
    <message>
        <source>2) Отрезок матча :</source>
        <translation>2) Game segment :</translation>
    </message>
    <message>
        <source>3) Тип графика :</source>
        <translation>3) Chart type :</translation>
    </message>
    <message>
        <source>1) Дома / На выезде :</source>
        <translation>1) Home / Away :</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>zorvex::TeamGameStatsPage</name>
    <message>
        <source>FG(oFG) - процент с игры(соперника) | TG(oTG) - процент 3-х очковых(соперника) | FT(oFT) - процент штрафных(соперника) </source>
        <translation>FG(oFG) - FG% (opponent) | TG(oTG) - 3P% (opponent) | FT(oFT) - FT% (opponent) </translation>
    </message>
    <message>
        <source>TR(oTR) - подборы(соперника) | AT(oAT) - передачи(соперника) | TO(oTO) - потери(соперника) </source>
        <translation>TR(oTR) - rebounds (opponent) | AT(oAT) - assists (opponent) | TO(oTO) - turnovers (opponent) </translation>
    </message>
    <message>
        <source>ST(oST) - перехваты(соперника) | BL(oBL) - блоки(соперника) | Pf(oPf) - фолы(соперника) | Pts(oPT) - набранные очки(соперника)</source>
        <translation>ST(oST) - steals (opponent) | BL(oBL) - blocks (opponent) | Pf(oPf) - fouls (opponent) | Pts(oPT) - points (opponent)</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>View</translation>
    </message>
    <message>
        <source>1) Дома / На выезде :</source>
        <translation>1) Home / Away :</translation>
    </message>
    <message>
        <source>Статистика команд :</source>
        <translation>Team stats :</translation>
    </message>
    <message>
        <source>*Double click to get Roster!</source>
        <translation>*Double click to get Roster!</translation>
    </message>
</context>
<context>
    <name>zorvex::TeamStatsTab</name>
    <message>
        <source> Игровая статистика </source>
        <translation> Game stats </translation>
    </message>
    <message>
        <source> Анализ статистики &quot;от линии&quot; </source>
        <translation> Stats &quot;vs. the line&quot; </translation>
    </message>
    <message>
        <source> Графики команд </source>
        <translation> Team charts </translation>
    </message>
</context>
<context>
    <name>zorvex::TeamTiles</name>
    <message>
        <source>*Click to get Roster!</source>
        <translation>*Click to get Roster!</translation>
    </message>
</context>
<context>
    <name>zorvex::TeamsTab</name>
    <message>
        <source>*Click to get Roster!</source>
        <translation>*Click to get Roster!</translation>
    </message>
    <message>
        <source>Current roster</source>
        <translation>Current roster</translation>
    </message>
    <message>
        <source>*статистика сезона для игроков, играющих за клуб сейчас</source>
        <translation>*season stats of the players now on the team</translation>
    </message>
    <message>
        <source>History roster</source>
        <translation>History roster</translation>
    </message>
    <message>
        <source>*статистика игр только за указанный клуб для игроков, игравших за него в установленном сезоне</source>
        <translation>*stats of the games for this team only, for the players who played for it in the chosen season</translation>
    </message>
    <message>
        <source>  [Анализ состава]  </source>
        <translation>  [Roster analysis]  </translation>
    </message>
    <message>
        <source>  Эмблема  </source>
        <translation>  Logo  </translation>
    </message>
    <message>
        <source>*Double click to get Profile!</source>
        <translation>*Double click to get Profile!</translation>
    </message>
    <message>
        <source>   Pacific  |  Northwest |  Southwest |  Southeast |  Central   |  Atlantic</source>
        <translation>   Pacific  |  Northwest |  Southwest |  Southeast |  Central   |  Atlantic</translation>
    </message>
    <message>
        <source>                League              </source>
        <translation>                League              </translation>
    </message>
</context>
<context>
    <name>zorvex::ToolsPanel</name>
    <message>
        <source>Theme %1: %2. The theme %3 is shown instead.</source>
        <translation>Theme %1: %2. The theme %3 is shown instead.</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Язык :</source>
        <translation>Language :</translation>
    </message>
    <message>
        <source>Визуальная тема :</source>
        <translation>Theme :</translation>
    </message>
    <message>
        <source>Яркость :</source>
        <translation>Brightness :</translation>
    </message>
    <message>
        <source>default</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Гамма :</source>
        <translation>Gamma :</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Saves the theme, both sliders and the server addresses</source>
        <translation>Saves the theme, both sliders and the server addresses</translation>
    </message>
    <message>
        <source>Любимая команда :</source>
        <translation>Favourite team :</translation>
    </message>
    <message>
        <source>Адреса (Save) :</source>
        <translation>Addresses (Save) :</translation>
    </message>
    <message>
        <source>Сервер обновлений :</source>
        <translation>Update server :</translation>
    </message>
    <message>
        <source>Фото игроков :</source>
        <translation>Player photos :</translation>
    </message>
    <message>
        <source>Fantasy-сайт :</source>
        <translation>Fantasy site :</translation>
    </message>
    <message>
        <source>Страницы команд :</source>
        <translation>Team pages :</translation>
    </message>
    <message>
        <source>Действует со следующего запуска</source>
        <translation>Takes effect at the next start</translation>
    </message>
</context>
<context>
    <name>zorvex::TopMenuPanel</name>
    <message>
        <source>User guide (F1: the page of the tab shown)</source>
        <translation>User guide (F1: the page of the tab shown)</translation>
    </message>
    <message>
        <source>База :</source>
        <translation>Base :</translation>
    </message>
    <message>
        <source>Games Today</source>
        <translation>Games Today</translation>
    </message>
    <message>
        <source>*hot key : SPACEBAR</source>
        <translation>*hot key : SPACEBAR</translation>
    </message>
    <message>
        <source>REFRESH!</source>
        <translation>REFRESH!</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
</TS>
