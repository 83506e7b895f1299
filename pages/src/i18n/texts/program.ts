import type { Texts } from "../tables";

// What the program sends: errors, progress messages, and the names and notes of recognition models.
export default {
  // Network
  "请求失败（{}）：{}": ["Request failed ({}): {}", "リクエストに失敗しました（{}）：{}", "請求失敗（{}）：{}"],
  "请求失败：{url}": ["Request failed: {url}", "リクエストに失敗しました：{url}", "請求失敗：{url}"],
  "连接 {host} 超时，请检查网络或代理": [
    "Connecting to {host} timed out. Check your network or proxy",
    "{host} への接続がタイムアウトしました。ネットワークやプロキシを確認してください",
    "連線 {host} 逾時，請檢查網路或代理",
  ],
  "连不上 {host}：{why}。请检查网络或代理设置": [
    "Can't reach {host}: {why}. Check your network or proxy settings",
    "{host} に接続できません：{why}。ネットワークやプロキシの設定を確認してください",
    "連不上 {host}：{why}。請檢查網路或代理設定",
  ],
  "连不上 {host}：连接被拒绝。如果开着代理软件（如 Clash），请确认它在运行，或在 设置 › 通用 里填写代理地址": [
    "Can't reach {host}: connection refused. If you use a proxy app (such as Clash), make sure it is running, or enter its address in Settings › General",
    "{host} に接続できません：接続が拒否されました。プロキシアプリ（Clash など）をお使いの場合は起動しているか確認するか、設定 › 一般 でプロキシのアドレスを入力してください",
    "連不上 {host}：連線被拒絕。如果開著代理軟體（如 Clash），請確認它正在執行，或在 設定 › 一般 裡填寫代理位址",
  ],
  "网络请求失败（{host}）：{why}": [
    "Network request failed ({host}): {why}",
    "通信に失敗しました（{host}）：{why}",
    "網路請求失敗（{host}）：{why}",
  ],
  "网络请求失败（{host}）": [
    "Network request failed ({host})",
    "通信に失敗しました（{host}）",
    "網路請求失敗（{host}）",
  ],
  连接被拒绝: ["Connection refused", "接続が拒否されました", "連線被拒絕"],
  "连接中断：{e}": ["Connection lost: {e}", "接続が切れました：{e}", "連線中斷：{e}"],
  "无法使用系统密钥环：{}": [
    "The system keyring can't be used: {}",
    "システムのキーリングを使用できません：{}",
    "無法使用系統鑰匙圈：{}",
  ],
  "代理地址无效：{e}": ["Invalid proxy address: {e}", "プロキシのアドレスが無効です：{e}", "代理位址無效：{e}"],
  已取消: ["Canceled", "キャンセルしました", "已取消"],
  已停止: ["Stopped", "停止しました", "已停止"],
  未知错误: ["Unknown error", "不明なエラー", "未知錯誤"],
  "磁盘已满，请腾出一些空间后再试": [
    "The disk is full. Free up some space and try again",
    "ディスクがいっぱいです。空き容量を確保してからもう一度お試しください",
    "磁碟已滿，請騰出一些空間後再試",
  ],
  "节目库文件已损坏，读不出来：{}": [
    "The library file is damaged and can't be read: {}",
    "ライブラリのファイルが壊れていて読み込めません：{}",
    "節目庫檔案已損壞，讀不出來：{}",
  ],
  "节目库里有一条记录已损坏，读不出来（{}）": [
    "A record in the library is damaged and can't be read ({})",
    "ライブラリの記録が壊れていて読み込めません（{}）",
    "節目庫裡有一筆記錄已損壞，讀不出來（{}）",
  ],
  "这份字幕已损坏，读不出来": [
    "This transcript is damaged and can't be read",
    "この字幕は壊れていて読み込めません",
    "這份字幕已損壞，讀不出來",
  ],

  // Settings
  "设置无法读取，也没能另存一份：{}": [
    "Your settings couldn't be read, and keeping a copy of them failed too: {}",
    "設定を読み込めず、その控えの保存にも失敗しました：{}",
    "設定無法讀取，也沒能另存一份：{}",
  ],

  // Subscriptions
  请粘贴链接: ["Paste a link", "リンクを貼り付けてください", "請貼上連結"],
  "没有在这个页面找到 YouTube 频道": [
    "No YouTube channel was found on this page",
    "このページに YouTube チャンネルが見つかりません",
    "沒有在這個頁面找到 YouTube 頻道",
  ],
  "无法识别 Apple Podcasts 链接": [
    "This Apple Podcasts link wasn't recognized",
    "Apple Podcasts のリンクを認識できません",
    "無法辨識 Apple Podcasts 連結",
  ],
  "这档节目没有公开 RSS（可能是 Apple 独家）": [
    "This show has no public RSS feed (it may be an Apple exclusive)",
    "この番組には公開 RSS がありません（Apple 限定の可能性があります）",
    "這個節目沒有公開 RSS（可能是 Apple 獨家）",
  ],
  "没有识别出订阅源。支持 YouTube 频道/视频、Apple Podcasts、小宇宙和 RSS 链接": [
    "No feed was found. YouTube channels and videos, Apple Podcasts, Xiaoyuzhou and RSS links are supported",
    "フィードを認識できません。YouTube のチャンネルや動画、Apple Podcasts、小宇宙、RSS のリンクに対応しています",
    "沒有辨識出訂閱來源。支援 YouTube 頻道/影片、Apple Podcasts、小宇宙和 RSS 連結",
  ],
  "订阅源格式错误：{e}": [
    "The feed is malformed: {e}",
    "フィードの形式が正しくありません：{e}",
    "訂閱來源格式錯誤：{e}",
  ],
  "不是 RSS 订阅源": ["Not an RSS feed", "RSS フィードではありません", "不是 RSS 訂閱來源"],
  "小宇宙页面结构变化，读取失败": [
    "Xiaoyuzhou's page has changed and couldn't be read",
    "小宇宙のページ構成が変わったため、読み込めませんでした",
    "小宇宙頁面結構變更，讀取失敗",
  ],
  没有找到小宇宙节目: ["Xiaoyuzhou show not found", "小宇宙の番組が見つかりません", "沒有找到小宇宙節目"],
  没有找到这集节目: ["Episode not found", "エピソードが見つかりません", "沒有找到這集節目"],
  不是精读频道: ["Not a deep-read channel", "精読チャンネルではありません", "不是精讀頻道"],
  这个订阅源里没有可播放的节目: [
    "This feed has no playable episodes",
    "このフィードには再生できるエピソードがありません",
    "這個訂閱來源裡沒有可播放的節目",
  ],
  "这是单集链接，不是频道": [
    "This links to an episode, not a channel",
    "チャンネルではなくエピソードのリンクです",
    "這是單集連結，不是頻道",
  ],
  节目不存在: ["Show not found", "番組が存在しません", "節目不存在"],
  这集没有网页: ["This episode has no web page", "このエピソードにはウェブページがありません", "這集沒有網頁"],
  精读频道数据格式不对: [
    "The deep-read channel's data is malformed",
    "精読チャンネルのデータ形式が正しくありません",
    "精讀頻道資料格式不對",
  ],
  这个精读频道还没有节目: [
    "This deep-read channel has no episodes yet",
    "この精読チャンネルにはまだエピソードがありません",
    "這個精讀頻道還沒有節目",
  ],
  这个频道还没有节目: [
    "This channel has no episodes yet",
    "このチャンネルにはまだエピソードがありません",
    "這個頻道還沒有節目",
  ],
  "{host} 上没有这个频道": [
    "{host} has no such channel",
    "{host} にこのチャンネルはありません",
    "{host} 上沒有這個頻道",
  ],

  // Downloads and YouTube
  下载失败: ["Download failed", "ダウンロードに失敗しました", "下載失敗"],
  "下载失败（{}）": ["Download failed ({})", "ダウンロードに失敗しました（{}）", "下載失敗（{}）"],
  "SHA-256 校验不通过": [
    "the SHA-256 checksum does not match",
    "SHA-256 チェックサムが一致しません",
    "SHA-256 校驗不通過",
  ],
  "收到的是网页，不是音频": [
    "received a web page, not audio",
    "音声ではなくウェブページが返されました",
    "收到的是網頁，不是音訊",
  ],
  下载不完整: ["The download is incomplete", "ダウンロードが不完全です", "下載不完整"],
  找不到下载文件夹: ["The Downloads folder wasn't found", "ダウンロードフォルダが見つかりません", "找不到下載資料夾"],
  没有找到下载的文件: [
    "The downloaded file wasn't found",
    "ダウンロードしたファイルが見つかりません",
    "沒有找到下載的檔案",
  ],
  没有找到下载的音频: [
    "The downloaded audio wasn't found",
    "ダウンロードした音声が見つかりません",
    "沒有找到下載的音訊",
  ],
  这集没有音频地址: ["This episode has no audio", "このエピソードには音声がありません", "這集沒有音訊網址"],
  "正在准备 YouTube 下载工具": [
    "Preparing the YouTube download tool",
    "YouTube ダウンロードツールを準備しています",
    "正在準備 YouTube 下載工具",
  ],
  "无法启动 yt-dlp": ["Couldn't start yt-dlp", "yt-dlp を起動できません", "無法啟動 yt-dlp"],
  "校验清单里没有 {name}": [
    "{name} isn't in the checksum list",
    "チェックサムの一覧に {name} がありません",
    "校驗清單裡沒有 {name}",
  ],
  "yt-dlp 校验失败（{base}）": [
    "yt-dlp failed verification ({base})",
    "yt-dlp の検証に失敗しました（{base}）",
    "yt-dlp 校驗失敗（{base}）",
  ],
  "下载 YouTube 音频失败：{}": [
    "Couldn't download the YouTube audio: {}",
    "YouTube の音声をダウンロードできませんでした：{}",
    "下載 YouTube 音訊失敗：{}",
  ],
  "获取视频地址超时，请检查网络或代理": [
    "Getting the video address timed out. Check your network or proxy",
    "動画アドレスの取得がタイムアウトしました。ネットワークやプロキシを確認してください",
    "取得影片網址逾時，請檢查網路或代理",
  ],
  "无法获取视频地址：{}": [
    "Couldn't get the video address: {}",
    "動画のアドレスを取得できません：{}",
    "無法取得影片網址：{}",
  ],
  这个视频没有可直接播放的格式: [
    "This video has no format that can be played directly",
    "この動画には直接再生できる形式がありません",
    "這部影片沒有可直接播放的格式",
  ],
  "YouTube 没有返回视频信息": [
    "YouTube returned no video details",
    "YouTube から動画情報が返されませんでした",
    "YouTube 沒有傳回影片資訊",
  ],
  "连不上 YouTube（国内需要设置代理）：{e}": [
    "Can't reach YouTube (a proxy is needed in mainland China): {e}",
    "YouTube に接続できません（中国本土ではプロキシが必要です）：{e}",
    "連不上 YouTube（中國大陸需要設定代理）：{e}",
  ],
  "YouTube 要求验证「不是机器人」。选一个已登录 YouTube 的浏览器，Vorlane 借用它的登录再试": [
    "YouTube wants to confirm you're not a bot. Choose a browser that is signed in to YouTube, and Vorlane will retry with its sign-in",
    "YouTube が「ロボットではない」ことの確認を求めています。YouTube にログイン済みのブラウザを選ぶと、Vorlane がそのログインで再試行します",
    "YouTube 要求驗證「不是機器人」。選一個已登入 YouTube 的瀏覽器，Vorlane 借用它的登入再試",
  ],
  "YouTube 仍然要求验证。请先在 {browser} 里打开 youtube.com 完成验证，再试一次": [
    "YouTube still asks for verification. Open youtube.com in {browser}, complete it there, then try again",
    "YouTube が引き続き確認を求めています。{browser} で youtube.com を開いて確認を済ませてから、もう一度お試しください",
    "YouTube 仍然要求驗證。請先在 {browser} 裡開啟 youtube.com 完成驗證，再試一次",
  ],
  不是视频节目: ["Not a video episode", "動画のエピソードではありません", "不是影片節目"],
  字幕下载失败: ["Couldn't download the subtitles", "字幕をダウンロードできませんでした", "字幕下載失敗"],
  没有字幕: ["There are no subtitles", "字幕がありません", "沒有字幕"],
  没有这个语言的字幕: ["There are no subtitles in this language", "この言語の字幕はありません", "沒有這個語言的字幕"],
  这条字幕是空的: ["This subtitle track is empty", "この字幕は空です", "這條字幕是空的"],
  不支持这个浏览器: ["This browser isn't supported", "このブラウザには対応していません", "不支援這個瀏覽器"],
  读取浏览器登录信息超时: [
    "Reading the browser's sign-in timed out",
    "ブラウザのログイン情報の読み取りがタイムアウトしました",
    "讀取瀏覽器登入資訊逾時",
  ],
  "没有找到这个浏览器的数据，换一个浏览器试试": [
    "No data was found for this browser. Try another one",
    "このブラウザのデータが見つかりません。別のブラウザをお試しください",
    "沒有找到這個瀏覽器的資料，換一個瀏覽器試試",
  ],
  "没有权限读取这个浏览器的数据（Safari 需要在 系统设置 › 隐私与安全性 › 完全磁盘访问权限 里允许 Vorlane）": [
    "No permission to read this browser's data (for Safari, allow Vorlane in System Settings › Privacy & Security › Full Disk Access)",
    "このブラウザのデータを読み取る権限がありません（Safari は システム設定 › プライバシーとセキュリティ › フルディスクアクセス で Vorlane を許可してください）",
    "沒有權限讀取這個瀏覽器的資料（Safari 需要在 系統設定 › 隱私權與安全性 › 完全取用磁碟 裡允許 Vorlane）",
  ],
  "这个浏览器里没有登录 YouTube{}": [
    "This browser isn't signed in to YouTube{}",
    "このブラウザは YouTube にログインしていません{}",
    "這個瀏覽器裡沒有登入 YouTube{}",
  ],
  "这个浏览器里没有登录 YouTube，或者还没有订阅任何频道": [
    "This browser isn't signed in to YouTube, or has no subscriptions yet",
    "このブラウザは YouTube にログインしていないか、登録チャンネルがありません",
    "這個瀏覽器裡沒有登入 YouTube，或者還沒有訂閱任何頻道",
  ],
  "没有读到 YouTube 的订阅页": [
    "Couldn't read YouTube's subscriptions page",
    "YouTube の登録チャンネルのページを読み込めませんでした",
    "沒有讀到 YouTube 的訂閱頁",
  ],
  "没有读到 YouTube 的订阅页：{}": [
    "Couldn't read YouTube's subscriptions page: {}",
    "YouTube の登録チャンネルのページを読み込めませんでした：{}",
    "沒有讀到 YouTube 的訂閱頁：{}",
  ],

  // Speech recognition
  "Qwen3-ASR 0.6B（推荐）": ["Qwen3-ASR 0.6B (recommended)", "Qwen3-ASR 0.6B（おすすめ）", "Qwen3-ASR 0.6B（推薦）"],
  "中英文都准，自带标点，专有名词识别好；首次使用另需下载约 20 MB 识别程序": [
    "Accurate in Chinese and English, with punctuation and good with names; the first use also downloads a recognizer of about 20 MB",
    "中国語も英語も高精度で、句読点付き、固有名詞にも強いモデルです。初回は約 20 MB の認識プログラムもダウンロードします",
    "中英文都準，自帶標點，專有名詞辨識佳；首次使用另需下載約 20 MB 辨識程式",
  ],
  "支持语言最多，Apple 芯片上 1 小时音频约 3–5 分钟": [
    "Supports the most languages; about 3–5 minutes per hour of audio on Apple silicon",
    "対応言語が最多。Apple シリコンなら 1 時間の音声を約 3–5 分で処理します",
    "支援語言最多，Apple 晶片上 1 小時音訊約 3–5 分鐘",
  ],
  "体积小、速度快，准确率稍低": [
    "Small and fast, a little less accurate",
    "軽量で高速。精度はやや低めです",
    "體積小、速度快，準確率稍低",
  ],
  "最快，适合试用或老电脑": [
    "The fastest; good for a first try or an older computer",
    "最速。お試しや古いパソコンに向いています",
    "最快，適合試用或舊電腦",
  ],
  "Hugging Face 缓存": ["Hugging Face cache", "Hugging Face のキャッシュ", "Hugging Face 快取"],
  "GGUF（llama.cpp 分体）": ["GGUF (split for llama.cpp)", "GGUF（llama.cpp 分割形式）", "GGUF（llama.cpp 分割檔）"],
  未知模型: ["Unknown model", "不明なモデル", "未知模型"],
  请先下载识别模型: [
    "Download a recognition model first",
    "先に認識モデルをダウンロードしてください",
    "請先下載辨識模型",
  ],
  参数错误: ["Wrong arguments", "引数が正しくありません", "參數錯誤"],
  "这个文件不是音频，或者格式不受支持": [
    "This file isn't audio, or its format isn't supported",
    "このファイルは音声ではないか、対応していない形式です",
    "這個檔案不是音訊，或者格式不受支援",
  ],
  音频文件不完整: ["The audio file is cut off", "音声ファイルが途中で切れています", "音訊檔案不完整"],
  音频文件是空的: ["The audio file is empty", "音声ファイルが空です", "音訊檔案是空的"],
  "音频太长（超过 36 小时）": [
    "The audio is too long (over 36 hours)",
    "音声が長すぎます（36 時間超）",
    "音訊太長（超過 36 小時）",
  ],
  "不是 16 kHz 单声道的 WAV 文件": [
    "Not a 16 kHz mono WAV file",
    "16 kHz モノラルの WAV ファイルではありません",
    "不是 16 kHz 單聲道的 WAV 檔案",
  ],
  "这台电脑的处理器不支持 AVX2，请改用云端识别": [
    "This computer's processor lacks AVX2. Use a cloud service instead",
    "このパソコンのプロセッサは AVX2 に対応していません。クラウド認識を使ってください",
    "這台電腦的處理器不支援 AVX2，請改用雲端辨識",
  ],
  "无法加载识别模型，请删除后重新下载": [
    "Couldn't load the recognition model. Delete it and download it again",
    "認識モデルを読み込めません。削除してもう一度ダウンロードしてください",
    "無法載入辨識模型，請刪除後重新下載",
  ],
  "不支持这种语言：{}": ["Unsupported language: {}", "対応していない言語です：{}", "不支援這種語言：{}"],
  "识别失败（{}）": ["Recognition failed ({})", "認識に失敗しました（{}）", "辨識失敗（{}）"],
  "无法启动识别程序：{e}": [
    "Couldn't start the recognizer: {e}",
    "認識プログラムを起動できません：{e}",
    "無法啟動辨識程式：{e}",
  ],
  "无法解压识别程序：{e}": [
    "Couldn't unpack the recognizer: {e}",
    "認識プログラムを展開できません：{e}",
    "無法解壓縮辨識程式：{e}",
  ],
  "识别程序意外退出（{code}）：{e}": [
    "The recognizer quit unexpectedly ({code}): {e}",
    "認識プログラムが予期せず終了しました（{code}）：{e}",
    "辨識程式意外結束（{code}）：{e}",
  ],
  "识别程序意外退出（{code}）": [
    "The recognizer quit unexpectedly ({code})",
    "認識プログラムが予期せず終了しました（{code}）",
    "辨識程式意外結束（{code}）",
  ],
  识别程序返回了无法解析的结果: [
    "The recognizer returned an unreadable result",
    "認識プログラムの結果を読み取れません",
    "辨識程式傳回了無法解析的結果",
  ],
  这个模型正在下载: ["This model is already downloading", "このモデルはダウンロード中です", "這個模型正在下載"],
  "下载失败（收到的不是模型文件）": [
    "Download failed (what arrived isn't a model file)",
    "ダウンロードに失敗しました（モデルファイルではありません）",
    "下載失敗（收到的不是模型檔案）",
  ],
  这一集正在转写: ["This episode is already being transcribed", "このエピソードは文字起こし中です", "這一集正在轉寫"],
  正在解码音频: ["Decoding audio", "音声をデコードしています", "正在解碼音訊"],
  云端识别中: ["Transcribing in the cloud", "クラウドで認識しています", "雲端辨識中"],
  "正在准备 Qwen3-ASR 识别程序": [
    "Preparing the Qwen3-ASR recognizer",
    "Qwen3-ASR 認識プログラムを準備しています",
    "正在準備 Qwen3-ASR 辨識程式",
  ],
  "没有识别出文字（可能是纯音乐或静音）": [
    "No speech was recognized (it may be music or silence)",
    "音声を認識できませんでした（音楽のみか無音の可能性があります）",
    "沒有辨識出文字（可能是純音樂或靜音）",
  ],
  "请先在设置里填写这个识别服务的 API Key": [
    "Enter this recognition service's API key in Settings first",
    "先に設定でこの認識サービスの API キーを入力してください",
    "請先在設定裡填寫這個辨識服務的 API Key",
  ],
  "识别服务拒绝了请求：Key 无效或没有权限（{detail}）": [
    "The recognition service refused the request: the key is invalid or lacks permission ({detail})",
    "認識サービスがリクエストを拒否しました：キーが無効か、権限がありません（{detail}）",
    "辨識服務拒絕了請求：Key 無效或沒有權限（{detail}）",
  ],
  "识别服务出错（{status}）：{detail}": [
    "Recognition service error ({status}): {detail}",
    "認識サービスのエラー（{status}）：{detail}",
    "辨識服務發生錯誤（{status}）：{detail}",
  ],
  识别服务返回了无法解析的结果: [
    "The recognition service returned an unreadable result",
    "認識サービスの結果を解析できません",
    "辨識服務傳回了無法解析的結果",
  ],
  "连接识别服务失败：{last}": [
    "Couldn't connect to the recognition service: {last}",
    "認識サービスに接続できませんでした：{last}",
    "連線辨識服務失敗：{last}",
  ],
  "豆包识别失败（{code}）：{msg}": [
    "Doubao recognition failed ({code}): {msg}",
    "Doubao の認識に失敗しました（{code}）：{msg}",
    "豆包辨識失敗（{code}）：{msg}",
  ],
  豆包返回了无法解析的结果: [
    "Doubao returned an unreadable result",
    "Doubao の結果を解析できません",
    "豆包傳回了無法解析的結果",
  ],
  "DeepSeek 识别失败：{}": [
    "DeepSeek recognition failed: {}",
    "DeepSeek の認識に失敗しました：{}",
    "DeepSeek 辨識失敗：{}",
  ],
  "DeepSeek 返回了无法解析的结果": [
    "DeepSeek returned an unreadable result",
    "DeepSeek の結果を解析できません",
    "DeepSeek 傳回了無法解析的結果",
  ],

  // Speech synthesis
  "请先在设置里填写豆包语音的 API Key": [
    "Enter your Doubao Speech API key in Settings first",
    "先に設定で Doubao 音声の API キーを入力してください",
    "請先在設定裡填寫豆包語音的 API Key",
  ],
  "每次朗读 1–1000 个字": [
    "1–1000 characters can be read aloud at a time",
    "一度に読み上げられるのは 1–1000 文字です",
    "每次朗讀 1–1000 個字",
  ],
  连不上豆包语音服务: ["Can't reach Doubao Speech", "Doubao 音声サービスに接続できません", "連不上豆包語音服務"],
  "豆包语音合成返回 HTTP {}（检查 Key 与音色）": [
    "Doubao speech synthesis returned HTTP {} (check the key and the voice)",
    "Doubao 音声合成が HTTP {} を返しました（キーとボイスを確認してください）",
    "豆包語音合成傳回 HTTP {}（檢查 Key 與音色）",
  ],
  豆包返回了无法解析的音频: [
    "Doubao returned unreadable audio",
    "Doubao の音声を解析できません",
    "豆包傳回了無法解析的音訊",
  ],
  "豆包拒绝了合成请求（{code}）：{}": [
    "Doubao rejected the synthesis request ({code}): {}",
    "Doubao が合成リクエストを拒否しました（{code}）：{}",
    "豆包拒絕了合成請求（{code}）：{}",
  ],
  "检查 Key、模型和音色": [
    "Check the key, the model and the voice",
    "キー、モデル、ボイスを確認してください",
    "檢查 Key、模型和音色",
  ],
  音频数据损坏: ["The audio data is damaged", "音声データが破損しています", "音訊資料損毀"],
  豆包没有返回音频: ["Doubao returned no audio", "Doubao から音声が返されませんでした", "豆包沒有傳回音訊"],

  // Translation
  "谷歌翻译返回 {}": ["Google Translate returned {}", "Google 翻訳が {} を返しました", "Google 翻譯傳回 {}"],
  谷歌翻译没有返回内容: [
    "Google Translate returned nothing",
    "Google 翻訳から結果が返されませんでした",
    "Google 翻譯沒有傳回內容",
  ],
  "翻译服务返回 {}": ["The translation service returned {}", "翻訳サービスが {} を返しました", "翻譯服務傳回 {}"],
  翻译服务没有返回内容: [
    "The translation service returned nothing",
    "翻訳サービスから結果が返されませんでした",
    "翻譯服務沒有傳回內容",
  ],
  "翻译失败（{e}），请检查网络或在设置里配置代理": [
    "Translation failed ({e}). Check your network or set a proxy in Settings",
    "翻訳に失敗しました（{e}）。ネットワークを確認するか、設定でプロキシを指定してください",
    "翻譯失敗（{e}），請檢查網路或在設定裡設定代理",
  ],

  // Language models
  "请先在设置里填写 API Key": [
    "Enter an API key in Settings first",
    "先に設定で API キーを入力してください",
    "請先在設定裡填寫 API Key",
  ],
  "获取模型列表失败（{status}）": [
    "Couldn't get the model list ({status})",
    "モデル一覧を取得できませんでした（{status}）",
    "取得模型清單失敗（{status}）",
  ],
  "API Key 无效或没有权限：{msg}": [
    "The API key is invalid or lacks permission: {msg}",
    "API キーが無効か、権限がありません：{msg}",
    "API Key 無效或沒有權限：{msg}",
  ],
  "模型或地址不存在：{msg}": [
    "No such model or address: {msg}",
    "モデルまたはアドレスが存在しません：{msg}",
    "模型或位址不存在：{msg}",
  ],
  "请求太频繁或额度不足：{msg}": [
    "Too many requests, or the quota is used up: {msg}",
    "リクエストが多すぎるか、利用枠が不足しています：{msg}",
    "請求太頻繁或額度不足：{msg}",
  ],
  "模型服务出错（{status}）：{msg}": [
    "Model service error ({status}): {msg}",
    "モデルサービスのエラー（{status}）：{msg}",
    "模型服務發生錯誤（{status}）：{msg}",
  ],
  "模型服务出错：{}": ["Model service error: {}", "モデルサービスのエラー：{}", "模型服務發生錯誤：{}"],
  "模型服务出错：{e}": ["Model service error: {e}", "モデルサービスのエラー：{e}", "模型服務發生錯誤：{e}"],
  "连不上模型服务：{e}": [
    "Can't reach the model service: {e}",
    "モデルサービスに接続できません：{e}",
    "連不上模型服務：{e}",
  ],
  "模型把篇幅都用在了思考上，没有写出正文。请重试，或换一个不带深度思考的模型": [
    "The model spent its whole answer on thinking and wrote nothing. Try again, or choose a model without deep reasoning",
    "モデルが思考だけで上限に達し、本文を出力しませんでした。再試行するか、深い思考を行わないモデルに変更してください",
    "模型把篇幅都用在思考上，沒有寫出正文。請重試，或換一個不帶深度思考的模型",
  ],
  模型没有返回内容: ["The model returned nothing", "モデルから内容が返されませんでした", "模型沒有傳回內容"],
  "{} 没有给出回答（可能只输出了思考过程，或被中途打断），请重试或换一个模型": [
    "{} gave no answer (it may have produced only its reasoning, or been interrupted). Try again or choose another model",
    "{} から回答がありませんでした（思考過程のみの出力か、途中で中断された可能性があります）。再試行するか、別のモデルをお試しください",
    "{} 沒有給出回答（可能只輸出了思考過程，或被中途打斷），請重試或換一個模型",
  ],

  // Local agents
  "未知的本机 AI": ["Unknown local AI", "不明なローカル AI", "未知的本機 AI"],
  没有找到: ["Not found", "見つかりません", "找不到"],
  "没有找到 {}，请在设置里点「重新检测」": [
    "{} wasn't found. Click “Detect again” in Settings",
    "{} が見つかりません。設定で「再検出」をクリックしてください",
    "沒有找到 {}，請在設定裡點「重新偵測」",
  ],
  "无法启动 {}": ["Couldn't start {}", "{} を起動できません", "無法啟動 {}"],
  "{method} 超时": ["{method} timed out", "{method} がタイムアウトしました", "{method} 逾時"],
  "Google 已不再让个人账号使用 {name}。个人 Google 账号请改用 Antigravity CLI（agy）；{name} 只适用于 API Key 或企业版账号":
    [
      "Google no longer lets personal accounts use {name}. With a personal Google account, use Antigravity CLI (agy); {name} works only with an API key or an enterprise account",
      "Google の個人アカウントでは {name} を利用できなくなりました。個人アカウントでは Antigravity CLI（agy）をお使いください。{name} は API キーまたは企業アカウント専用です",
      "Google 已不再讓個人帳號使用 {name}。個人 Google 帳號請改用 Antigravity CLI（agy）；{name} 只適用於 API Key 或企業版帳號",
    ],
  "{name} 的默认模型不可用，请在 Vorlane 里为它选一个模型": [
    "{name}'s default model isn't available. Choose a model for it in Vorlane",
    "{name} のデフォルトモデルは利用できません。Vorlane でモデルを選択してください",
    "{name} 的預設模型無法使用，請在 Vorlane 裡為它選一個模型",
  ],
  "{name} 需要登录：在终端运行 {} 完成登录后，回到 Vorlane 点「重新检测」": [
    "{name} needs you to sign in: run {} in a terminal, then come back to Vorlane and click “Detect again”",
    "{name} へのログインが必要です：ターミナルで {} を実行してログインし、Vorlane に戻って「再検出」をクリックしてください",
    "{name} 需要登入：在終端機執行 {} 完成登入後，回到 Vorlane 點「重新偵測」",
  ],
  "{name} 暂时拒绝了这次请求（不一定是额度用完），稍后再试：{}": [
    "{name} declined this request for now (not necessarily for lack of quota). Try again later: {}",
    "{name} が一時的にリクエストを拒否しました（利用枠切れとは限りません）。しばらくしてからお試しください：{}",
    "{name} 暫時拒絕了這次請求（不一定是額度用完），稍後再試：{}",
  ],
  "{name} 的订阅额度暂时用完了（请求太频繁或额度不足）：{}": [
    "Your {name} plan has reached its limit for now (too many requests, or no quota left): {}",
    "{name} のプランの利用枠が一時的に上限に達しました（リクエスト過多または利用枠不足）：{}",
    "{name} 的訂閱額度暫時用完了（請求太頻繁或額度不足）：{}",
  ],
  "本机 AI 的临时文件夹可以被其他用户改动，为了安全没有启动": [
    "The local AI was not started, because other users can change its temporary folder",
    "ローカル AI の一時フォルダをほかのユーザーが変更できるため、安全のため起動しませんでした",
    "本機 AI 的暫存資料夾可被其他使用者更動，為了安全沒有啟動",
  ],
  "本机 AI 意外退出：{}": [
    "The local AI quit unexpectedly: {}",
    "ローカル AI が予期せず終了しました：{}",
    "本機 AI 意外結束：{}",
  ],
  "本机 AI 长时间没有回应": [
    "The local AI hasn't responded for a long time",
    "ローカル AI から長時間応答がありません",
    "本機 AI 長時間沒有回應",
  ],
  "本机 AI 不再读取 Vorlane 发给它的消息": [
    "The local AI stopped reading what Vorlane sends it",
    "ローカル AI が Vorlane からのメッセージを読まなくなりました",
    "本機 AI 不再讀取 Vorlane 傳給它的訊息",
  ],
  "本机 AI 超过 5 分钟没有答完": [
    "The local AI didn't finish within 5 minutes",
    "ローカル AI の回答が 5 分以内に終わりませんでした",
    "本機 AI 超過 5 分鐘沒有答完",
  ],
  "本机 AI 没有返回会话": [
    "The local AI opened no session",
    "ローカル AI からセッションが返されませんでした",
    "本機 AI 沒有傳回工作階段",
  ],
  "本机 AI 出错": ["Local AI error", "ローカル AI のエラー", "本機 AI 發生錯誤"],
  长时间没有回应: ["No response for a long time", "長時間応答がありません", "長時間沒有回應"],
  "Vorlane 不允许本机 AI 执行操作": [
    "Vorlane doesn't let the local AI take actions",
    "Vorlane はローカル AI による操作を許可していません",
    "Vorlane 不允許本機 AI 執行操作",
  ],
  "Claude Code 出错": ["Claude Code error", "Claude Code のエラー", "Claude Code 發生錯誤"],
  "Codex 没有返回会话": [
    "Codex opened no session",
    "Codex からセッションが返されませんでした",
    "Codex 沒有傳回工作階段",
  ],
  "Codex 没有完成回答": ["Codex didn't finish its answer", "Codex の回答が完了しませんでした", "Codex 沒有完成回答"],
  "Codex 出错": ["Codex error", "Codex のエラー", "Codex 發生錯誤"],

  // Updates
  缺少更新公钥: ["The update public key is missing", "アップデート用の公開鍵がありません", "缺少更新公鑰"],
  "公钥无效：{e}": ["Invalid public key: {e}", "公開鍵が無効です：{e}", "公鑰無效：{e}"],
  "签名格式无效：{e}": ["Invalid signature format: {e}", "署名の形式が無効です：{e}", "簽章格式無效：{e}"],
  界面更新的签名不对: [
    "The interface update's signature is wrong",
    "画面アップデートの署名が正しくありません",
    "介面更新的簽章不對",
  ],
  界面更新清单格式不对: [
    "The interface update's manifest is malformed",
    "画面アップデートのマニフェストの形式が正しくありません",
    "介面更新清單格式不對",
  ],
  界面更新包大小不对: [
    "The interface update has the wrong size",
    "画面アップデートのサイズが正しくありません",
    "介面更新套件大小不對",
  ],
  界面更新包校验失败: [
    "The interface update failed verification",
    "画面アップデートの検証に失敗しました",
    "介面更新套件校驗失敗",
  ],
  "界面更新包缺少 index.html": [
    "The interface update lacks index.html",
    "画面アップデートに index.html がありません",
    "介面更新套件缺少 index.html",
  ],
  "更新清单无法使用：{e}": [
    "The update manifest can't be used: {e}",
    "アップデートのマニフェストを使用できません：{e}",
    "更新清單無法使用：{e}",
  ],
  更新包太大: ["The update is too large", "アップデートが大きすぎます", "更新套件太大"],
  更新包的签名不对: ["The update's signature is wrong", "アップデートの署名が正しくありません", "更新套件的簽章不對"],
  更新还没有下载: [
    "The update hasn't been downloaded yet",
    "アップデートはまだダウンロードされていません",
    "更新還沒有下載",
  ],
  "这个更新已失效，请重新检查": [
    "This update has expired. Please check again",
    "このアップデートは無効になりました。もう一度確認してください",
    "這個更新已失效，請重新檢查",
  ],
  "无法替换 {path}：{e}": ["Couldn't replace {path}: {e}", "{path} を置き換えられません：{e}", "無法替換 {path}：{e}"],
} satisfies Texts;
