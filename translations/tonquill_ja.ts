<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AddFolderByExtension</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>読み込むファイルの拡張子を入力してください：<byte value="xd"/><byte value="xd"/>（すべてのファイルなら *、txt ファイルなら txt、doc ファイルなら doc のように入力します）</translation>
    </message>
    <message>
        <source>Please select folder to add:</source>
        <translation>追加するフォルダーを選択してください：</translation>
    </message>
</context>
<context>
    <name>AddFromOpenDialog</name>
    <message>
        <source>Add File(s) - Hold Ctrl or Shift to select multiple files</source>
        <translation>ファイルの追加 - 複数のファイルを選択するには、Ctrl または Shift を押しながらクリックします</translation>
    </message>
    <message>
        <source>Wav Files (*.wav)</source>
        <translation>WAV ファイル (*.wav)</translation>
    </message>
</context>
<context>
    <name>AddSampleFiles</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>サンプル ファイルが保存されているフォルダーを開きますか？（使用する前に内容を確認できます）</translation>
    </message>
</context>
<context>
    <name>BatchConversion</name>
    <message>
        <source>The MP3 encoder &quot;%1&quot; was not found, so nothing was converted.

Tonquill looked for it here:
%2

Install the &quot;lame&quot; package, or put the encoder beside Tonquill, and try again.</source>
        <extracomment>%1: the encoder&apos;s file name (lame, or lame.exe on Windows); %2: the places searched, one a line.</extracomment>
        <translation>MP3 エンコーダー「%1」が見つからないため、何も変換されませんでした。

Tonquill が探した場所：
%2

「lame」パッケージをインストールするか、エンコーダーを Tonquill と同じフォルダーに置いてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper &quot;%1&quot; is missing from %2, so nothing was converted.

Reinstall Tonquill and try again.</source>
        <extracomment>%1: the helper&apos;s file name; %2: the folder Tonquill is installed in.</extracomment>
        <translation>Tonquill のエンコード補助プログラム「%1」が %2 にないため、何も変換されませんでした。

Tonquill を再インストールしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>its path has no &quot;.&quot;, so no MP3 name could be formed</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>パスに「.」がないため、MP3 のファイル名を作成できませんでした</translation>
    </message>
    <message>
        <source>skipped after the error at line %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number of the step that failed.</extracomment>
        <translation>%1 行目でエラーが発生したため、スキップしました</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>ファイルが追加されていません。</translation>
    </message>
    <message>
        <source>stopped by the error at line 120</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>120 行目でエラーが発生したため、中止しました</translation>
    </message>
    <message>
        <source>the list changed during the run, so it was not converted</source>
        <extracomment>Why a listed file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>変換中にリストが変更されたため、変換しませんでした</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>MP3 ファイルが元のファイル自体を上書きしてしまいます</translation>
    </message>
</context>
<context>
    <name>BatchReport</name>
    <message numerus="yes">
        <source>and %n more, listed under Show Details</source>
        <extracomment>Ends a list of the first ten files in the final report; %n: how many files more. &quot;Show Details&quot; names the box&apos;s button.</extracomment>
        <translation>
            <numerusform>ほか %n 件（「詳細を表示」で確認できます）</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file was written under another name, because the output drive cannot hold its name:</source>
        <extracomment>A heading, followed by a line &quot;input file: name it was written under&quot;.</extracomment>
        <translation>出力先のドライブで元の名前を使えないため、1 個のファイルを別の名前で保存しました：</translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names, because the output drive cannot hold their names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under&quot;; %n: how many files (2 or more: one file has a text of its own).</extracomment>
        <translation>
            <numerusform>出力先のドライブで元の名前を使えないため、%n 個のファイルを別の名前で保存しました：</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file was written under another name, because another file of this run was written under its name:</source>
        <extracomment>A heading, followed by a line &quot;input file: name it was written under&quot;.</extracomment>
        <translation>この変換の別のファイルが同じ名前で書き込まれたため、1 個のファイルを別の名前で書き込みました：</translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names, because other files of this run were written under their names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under&quot;; %n: how many files (2 or more: one file has a text of its own).</extracomment>
        <translation>
            <numerusform>この変換の別のファイルが同じ名前で書き込まれたため、%n 個のファイルを別の名前で書き込みました：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were written under other names:</source>
        <extracomment>A heading, followed by lines &quot;input file: name it was written under (why)&quot;; %n: how many files, always 2 or more.</extracomment>
        <translation>
            <numerusform>%n 個のファイルを別の名前で書き込みました：</numerusform>
        </translation>
    </message>
    <message>
        <source> (another file of this run was written under its name)</source>
        <extracomment>Added, with its leading blank, after the name a file was written under: why it did not get its own.</extracomment>
        <translation>（この変換の別のファイルが同じ名前で書き込まれました）</translation>
    </message>
    <message>
        <source> (the output drive cannot hold its name)</source>
        <extracomment>Added, with its leading blank, after the name a file was written under: why it did not get its own.</extracomment>
        <translation>（出力先のドライブでは使えない名前です）</translation>
    </message>
    <message>
        <source>1 of 1 file could not be converted:</source>
        <extracomment>A heading, followed by a line &quot;input file: why&quot;.</extracomment>
        <translation>1 個のファイルのうち 1 個を変換できませんでした：</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files could not be converted:</source>
        <extracomment>A heading, followed by lines &quot;input file: why&quot;; %1: how many files failed; %n: how many files the run tried.</extracomment>
        <translation>
            <numerusform>%n 個のファイルのうち %1 個を変換できませんでした：</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>WAV to MP3 Converter</source>
        <translation>WAV から MP3 への変換ツール</translation>
    </message>
    <message>
        <source>Turn batches of WAV recordings into MP3 files</source>
        <translation>WAV の録音をまとめて MP3 ファイルに変換します</translation>
    </message>
</context>
<context>
    <name>EncoderFailure</name>
    <message>
        <source>&quot;%1&quot; in the output folder is a folder, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a folder already has; &quot;it&quot; is that folder.</extracomment>
        <translation>出力先フォルダー内の「%1」はフォルダーのため、そのままにしました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a FIFO, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a FIFO (named pipe) already has; &quot;it&quot; is that FIFO.</extracomment>
        <translation>出力先フォルダー内の「%1」は FIFO のため、そのままにしました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a socket, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a socket already has; &quot;it&quot; is that socket.</extracomment>
        <translation>出力先フォルダー内の「%1」はソケットのため、そのままにしました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a device, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a device already has; &quot;it&quot; is that device.</extracomment>
        <translation>出力先フォルダー内の「%1」はデバイスのため、そのままにしました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the output folder is a special file, so it was left alone</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name, which a special file already has; &quot;it&quot; is that file.</extracomment>
        <translation>出力先フォルダー内の「%1」は特殊ファイルのため、そのままにしました</translation>
    </message>
    <message>
        <source>the output folder cannot be written</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>出力先フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the MP3 file could not be created (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>MP3 ファイルを作成できませんでした（%1）</translation>
    </message>
    <message>
        <source>the encoder failed with exit code %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number the encoder&apos;s process ended with.</extracomment>
        <translation>エンコーダーが終了コード %1 で終了しました</translation>
    </message>
    <message>
        <source>the encoder failed: %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the encoder&apos;s own last message, in English.</extracomment>
        <translation>エンコーダーでエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>the encoder could not be started (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>エンコーダーを起動できませんでした（%1）</translation>
    </message>
    <message>
        <source>the encoder crashed</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>エンコーダーが異常終了しました</translation>
    </message>
    <message>
        <source>the encoder wrote no MP3 file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>エンコーダーが MP3 ファイルを作成しませんでした</translation>
    </message>
    <message>
        <source>the encoder stopped before the end of the file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>エンコーダーがファイルの途中で停止しました</translation>
    </message>
    <message>
        <source>the output drive cannot hold the name &quot;%1&quot;</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name.</extracomment>
        <translation>出力先のドライブでは「%1」という名前を使えません</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is too long for the output drive</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the MP3&apos;s file name.</extracomment>
        <translation>「%1」という名前は出力先のドライブには長すぎます</translation>
    </message>
    <message>
        <source>the earlier &quot;%1&quot; could not be replaced (%2), so it was left as it was</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the full path of the MP3 file that was already there; %2: the system&apos;s reason.</extracomment>
        <translation>既存の「%1」を置き換えられなかったため（%2）、そのまま残しました</translation>
    </message>
    <message>
        <source>the title, artist and other tags could not be written into the MP3 file (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>タイトル、アーティストなどのタグを MP3 ファイルに書き込めませんでした（%1）</translation>
    </message>
    <message>
        <source>%1 is read-only, so it was left as it is</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the full path of the MP3 file that was already there.</extracomment>
        <translation>%1 は読み取り専用のため、そのままにしました</translation>
    </message>
    <message>
        <source>the title, artist and other tags did not reach the encode helper whole, so nothing was converted</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>タイトル、アーティストなどのタグがエンコード補助プログラムに完全には渡らなかったため、変換は行われませんでした</translation>
    </message>
    <message>
        <source>the MP3 file could not be written to the disk (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>MP3 ファイルをディスクに書き込めませんでした（%1）</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper could not be started (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>Tonquill のエンコード補助プログラムを起動できませんでした（%1）</translation>
    </message>
    <message>
        <source>the encode was stopped before it could end</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>エンコードが完了する前に中断されました</translation>
    </message>
    <message>
        <source>the encoder was left running</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>エンコーダーが実行中のまま残っています</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper failed with exit code %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the number the helper&apos;s process ended with.</extracomment>
        <translation>Tonquill のエンコード補助プログラムが終了コード %1 で終了しました</translation>
    </message>
    <message>
        <source>Tonquill&apos;s encode helper failed: %1</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the helper&apos;s own last message, in English.</extracomment>
        <translation>Tonquill のエンコード補助プログラムでエラーが発生しました：%1</translation>
    </message>
</context>
<context>
    <name>EncoderLocator</name>
    <message>
        <source>the folders on PATH (%1)</source>
        <extracomment>One line of the places searched for the encoder; %1: the value of the PATH variable.</extracomment>
        <translation>PATH に含まれるフォルダー（%1）</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>in %1 at line %2</source>
        <extracomment>Second line of an error report, under the error&apos;s description. %1: the name of the routine (kept as it is); %2: the number of the step that failed.</extracomment>
        <translation>%1 の %2 行目</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>Last line of an error report; %1: the support e-mail address.</extracomment>
        <translation>このメッセージのスクリーンショットを %1 までメールでお送りください</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>アプリケーション エラー</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Index out of bounds</source>
        <translation>インデックスが範囲外です</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Path/File access error: the folder &quot;%1&quot; cannot be read (%2)</source>
        <extracomment>An error report&apos;s description. %1: the folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>パスまたはファイルのアクセス エラー：フォルダー「%1」を読み取れません（%2）</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>its audio is stored in format %1, which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s number, such as 0x0070.</extracomment>
        <translation>音声がエンコーダーの読み取れない形式 %1 で保存されています</translation>
    </message>
    <message>
        <source>its audio is stored as %1 (format %2) in a way the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s name, such as GSM 6.10; %2: its number. The encoder reads other variants of this format.</extracomment>
        <translation>音声は %1（形式 %2）ですが、エンコーダーの読み取れない方式で保存されています</translation>
    </message>
    <message>
        <source>its audio is stored as %1 (format %2), which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the format&apos;s name, such as TrueSpeech; %2: its number.</extracomment>
        <translation>音声がエンコーダーの読み取れない %1（形式 %2）で保存されています</translation>
    </message>
    <message>
        <source>its header leaves out which format its audio is stored in, so the encoder cannot read it</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>ヘッダーに音声の保存形式が記載されていないため、エンコーダーで読み取れません</translation>
    </message>
    <message>
        <source>its audio is stored in an extensible format that the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>音声がエンコーダーの読み取れない拡張形式で保存されています</translation>
    </message>
    <message numerus="yes">
        <source>it has %n channels; an MP3 holds one or two</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the file&apos;s number of channels, 3 or more.</extracomment>
        <translation>
            <numerusform>%n チャンネルありますが、MP3 に収められるのは 1 チャンネルか 2 チャンネルだけです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its samples are %n bits wide, which the encoder cannot read</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the bits of one sample.</extracomment>
        <translation>
            <numerusform>サンプルのビット幅が %n ビットのため、エンコーダーで読み取れません</numerusform>
        </translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the system&apos;s reason.</extracomment>
        <translation>読み取れません（%1）</translation>
    </message>
    <message>
        <source>it is not a WAV file</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>WAV ファイルではありません</translation>
    </message>
    <message>
        <source>its WAV header is damaged</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>WAV ヘッダーが壊れています</translation>
    </message>
    <message>
        <source>it holds no audio</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>音声が入っていません</translation>
    </message>
    <message>
        <source>its header was never completed (the recording was not closed properly)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report.</extracomment>
        <translation>ヘッダーが最後まで書き込まれていません（録音が正常に終了しませんでした）</translation>
    </message>
</context>
<context>
    <name>OutputChecks</name>
    <message numerus="yes">
        <source>its path is longer than the system allows (%n characters)</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %n: the path&apos;s length in characters.</extracomment>
        <translation>
            <numerusform>パスがシステムで使える長さを超えています（%n 文字）</numerusform>
        </translation>
    </message>
    <message>
        <source>the name &quot;%1...&quot; is longer than the system allows</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the first 40 characters of the name; the dots follow it.</extracomment>
        <translation>「%1…」という名前はシステムで使える長さを超えています</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; does not exist</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>出力先フォルダー「%1」が存在しません</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; is not a folder</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>出力先フォルダー「%1」はフォルダーではありません</translation>
    </message>
    <message>
        <source>the output folder &quot;%1&quot; cannot be written</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: the output folder&apos;s path.</extracomment>
        <translation>出力先フォルダー「%1」に書き込めません</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; ends in a dot or a blank, which Windows drops from names</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: one name of the path, a folder&apos;s or the file&apos;s.</extracomment>
        <translation>「%1」という名前は末尾がピリオドまたは空白ですが、Windows では名前の末尾のピリオドや空白が取り除かれてしまいます</translation>
    </message>
    <message>
        <source>Windows keeps the name &quot;%1&quot; for a device, so no file can have it</source>
        <extracomment>Why a file was not converted; follows its path and a colon in the final report. %1: one name of the path, a folder&apos;s or the file&apos;s.</extracomment>
        <translation>Windows は「%1」という名前をデバイス用に予約しているため、ファイルには使えません</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <source>Please select folder:</source>
        <translation>フォルダーを選択してください：</translation>
    </message>
</context>
<context>
    <name>PathHelpers</name>
    <message>
        <source>Invalid procedure call or argument: the desktop folder is unknown</source>
        <translation>プロシージャの呼び出し、または引数が不正です：デスクトップ フォルダーの場所がわかりません</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: &quot;%1&quot; has no &quot;.&quot; before an extension</source>
        <extracomment>An error report&apos;s description; %1: the file&apos;s path.</extracomment>
        <translation>プロシージャの呼び出し、または引数が不正です：「%1」には拡張子の前に「.」がありません</translation>
    </message>
</context>
<context>
    <name>RunAndWait</name>
    <message>
        <source>File not found: %1</source>
        <extracomment>Why a program could not be started; %1: the program&apos;s path.</extracomment>
        <translation>ファイルが見つかりません：%1</translation>
    </message>
    <message>
        <source>Permission denied: %1</source>
        <extracomment>Why a program could not be started; %1: the program&apos;s path.</extracomment>
        <translation>アクセスが拒否されました：%1</translation>
    </message>
</context>
<context>
    <name>ScanProblems</name>
    <message numerus="yes">
        <source>and %n more, listed under Show Details</source>
        <extracomment>Ends a list of the first ten folders; %n: how many folders more. &quot;Show Details&quot; names the box&apos;s button.</extracomment>
        <translation>
            <numerusform>ほか %n 件（「詳細を表示」で確認できます）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read, so their files were not added:</source>
        <extracomment>A heading, followed by the folders&apos; paths, one a line; %n: how many folders.</extracomment>
        <translation>
            <numerusform>%n 個のフォルダーを読み取れなかったため、その中のファイルは追加されませんでした：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file or folder name(s) are not valid UTF-8 text and cannot be shown or converted faithfully, so they were skipped, in:</source>
        <extracomment>A heading, followed by the folders that hold them, one a line; %n: how many names.</extracomment>
        <translation>
            <numerusform>%n 個のファイル名またはフォルダー名が有効な UTF-8 テキストではなく、正しく表示も変換もできないため、スキップしました。該当するフォルダー：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Tonquill cannot read its settings in &quot;%1&quot;.

It goes on with its default settings.</source>
        <extracomment>%1: where the settings are kept (a key of the Windows registry).</extracomment>
        <translation>Tonquill は「%1」の設定を読み取れません。

既定の設定で動作を続けます。</translation>
    </message>
    <message>
        <source>; the damaged file was kept as &quot;%1&quot;</source>
        <extracomment>Joins the sentence before it, right before its full stop; %1: the path of the kept copy.</extracomment>
        <translation>（壊れたファイルは「%1」として残してあります）</translation>
    </message>
    <message>
        <source>Tonquill&apos;s settings file &quot;%1&quot; is damaged and could not be read completely.

Tonquill goes on with what it could read%2.</source>
        <extracomment>%1: the settings file&apos;s path; %2: nothing, or the text &quot;; the damaged file was kept as ...&quot;, which ends the sentence.</extracomment>
        <translation>Tonquill の設定ファイル「%1」は壊れているため、完全には読み取れませんでした。

Tonquill は読み取れた内容で動作を続けます%2。</translation>
    </message>
    <message>
        <source>Tonquill cannot read its settings file &quot;%1&quot;.

It goes on with its default settings.</source>
        <extracomment>%1: the settings file&apos;s path.</extracomment>
        <translation>Tonquill は設定ファイル「%1」を読み取れません。

既定の設定で動作を続けます。</translation>
    </message>
    <message>
        <source>Tonquill cannot save its settings to &quot;%1&quot;.

It goes on working, but changes will not be remembered after it is closed.</source>
        <extracomment>%1: the settings file&apos;s path.</extracomment>
        <translation>Tonquill は設定を「%1」に保存できません。

動作は続けますが、変更した設定は終了すると失われます。</translation>
    </message>
</context>
<context>
    <name>tonquill::Form1</name>
    <message>
        <source>Drag and drop files here. Double-click item to remove it. Move bar to right and out of window to reveal full names.</source>
        <translation>ここにファイルをドラッグ＆ドロップしてください。項目をダブルクリックすると、リストから削除されます。区切り線をウィンドウの外まで右へドラッグすると、完全な名前が表示されます。</translation>
    </message>
    <message>
        <source>WAV File(s)</source>
        <translation>WAV ファイル</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>変換の進行状況</translation>
    </message>
    <message>
        <source>Save Results To This Folder</source>
        <translation>出力先フォルダー</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>出力先フォルダーを選択</translation>
    </message>
    <message>
        <source>Add WAV File(s)</source>
        <translation>WAV ファイルを追加</translation>
    </message>
    <message>
        <source>Add All WAV File(s) In Folder</source>
        <translation>フォルダー内の WAV を追加</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>変換を開始</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>サンプルを読み込む</translation>
    </message>
    <message>
        <source> WAV File(s)</source>
        <translation> WAV ファイル</translation>
    </message>
</context>
<context>
    <name>tonquill::Splash</name>
    <message>
        <source>Hide this at next startup</source>
        <translation>次回起動時に表示しない</translation>
    </message>
</context>
</TS>
