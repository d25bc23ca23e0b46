<html>
<head><meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<link rel="stylesheet" type="text/css" href="styles.css">
<title>Kod ucznia</title>
</head>
<body class="ergebnis">
<p class="logo" align="center"><img src="logo.png" width="260" height="50"></p>
<table class="karte" width="100%" cellspacing="0" cellpadding="8">
<tr>
<td class="gesicht" width="120" align="center" valign="middle"><img src="{BIAY}.png" width="96" height="96"></td>
<td class="zahlen" valign="top">
<p class="codekopf">Sprawdzenie kodu ucznia:</p>
<p class="codezeile">Otrzymany kod:</p>
<p class="codetext"><b>„{RTCO}”</b></p>
<p class="analyse">{ANLY}</p>
</td>
</tr>
</table>
</body>
</html>
