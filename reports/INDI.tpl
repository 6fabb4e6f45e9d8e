# Record sheet of one customer, read from the customer registry (the run selects the code).
caption "Ficha Cadastral" number=CODIGO
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

reportHeader height=12
text "FICHA CADASTRAL" x=0 y=0 w=190 h=7 size=13 bold align=center
line x=0 y=9 w=190 h=0 pen=0.4

detail height=247
text "CÓDIGO:" x=0 y=0 w=40 h=3.5 size=6.5
field CODIGO x=0 y=3.5 w=25 h=5
text "DATA:" x=120 y=0 w=40 h=3.5 size=6.5
field A3 x=120 y=3.5 w=25 h=5
text "NOME / RAZÃO SOCIAL:" x=0 y=9 w=120 h=3.5 size=6.5
field A1 x=0 y=12.5 w=120 h=5
text "APELIDO / NOME FANTASIA:" x=0 y=18 w=120 h=3.5 size=6.5
field A2 x=0 y=21.5 w=120 h=5
text "CNPJ:" x=0 y=27 w=40 h=3.5 size=6.5
field A23 x=0 y=30.5 w=40 h=5
text "CPF:" x=65 y=27 w=40 h=3.5 size=6.5
field A24 x=65 y=30.5 w=30 h=5
text "INSC. ESTADUAL / RG:" x=120 y=27 w=40 h=3.5 size=6.5
field A25 x=120 y=30.5 w=40 h=5
text "1º TELEFONE:" x=0 y=36 w=40 h=3.5 size=6.5
field A4 x=0 y=39.5 w=30 h=5
text "2º TELEFONE:" x=65 y=36 w=40 h=3.5 size=6.5
field A5 x=65 y=39.5 w=30 h=5
text "3º TELEFONE:" x=120 y=36 w=40 h=3.5 size=6.5
field A6 x=120 y=39.5 w=30 h=5
text "CONTATO:" x=0 y=45 w=55 h=3.5 size=6.5
field A8 x=0 y=48.5 w=55 h=5
text "E-MAIL:" x=65 y=45 w=120 h=3.5 size=6.5
field A15 x=65 y=48.5 w=120 h=5
text "1º ENDEREÇO:" x=0 y=54 w=100 h=3.5 size=6.5
field A9 x=0 y=57.5 w=100 h=5
text "COMPLEMENTO:" x=120 y=54 w=50 h=3.5 size=6.5
field A10 x=120 y=57.5 w=50 h=5
text "BAIRRO:" x=0 y=63 w=50 h=3.5 size=6.5
field A11 x=0 y=66.5 w=50 h=5
text "CIDADE:" x=65 y=63 w=50 h=3.5 size=6.5
field A12 x=65 y=66.5 w=50 h=5
text "UF:" x=120 y=63 w=40 h=3.5 size=6.5
field A13 x=120 y=66.5 w=10 h=5
text "CEP:" x=140 y=63 w=40 h=3.5 size=6.5
field A14 x=140 y=66.5 w=30 h=5
text "2º ENDEREÇO:" x=0 y=72 w=100 h=3.5 size=6.5
field A16 x=0 y=75.5 w=100 h=5
text "COMPLEMENTO:" x=120 y=72 w=50 h=3.5 size=6.5
field A17 x=120 y=75.5 w=50 h=5
text "CIDADE:" x=0 y=81 w=50 h=3.5 size=6.5
field A19 x=0 y=84.5 w=50 h=5
text "UF:" x=65 y=81 w=40 h=3.5 size=6.5
field A20 x=65 y=84.5 w=10 h=5
text "CEP:" x=120 y=81 w=40 h=3.5 size=6.5
field A21 x=120 y=84.5 w=30 h=5
text "VENDEDOR / ATENDENTE:" x=0 y=90 w=55 h=3.5 size=6.5
field A18 x=0 y=93.5 w=55 h=5
text "TIPO / REGIÃO:" x=65 y=90 w=50 h=3.5 size=6.5
field A22 x=65 y=93.5 w=50 h=5
text "CLASSIFICAÇÃO:" x=120 y=90 w=50 h=3.5 size=6.5
field A26 x=120 y=93.5 w=50 h=5
text "PROFISSÃO / RAMO DE ATIVIDADE:" x=0 y=99 w=60 h=3.5 size=6.5
field A35 x=0 y=102.5 w=60 h=5
text "TRANSPORTADORA:" x=65 y=99 w=50 h=3.5 size=6.5
field A38 x=65 y=102.5 w=50 h=5
text "DT.NASC.:" x=120 y=99 w=40 h=3.5 size=6.5
field A34 x=120 y=102.5 w=25 h=5
text "RENDA:" x=0 y=108 w=40 h=3.5 size=6.5
field A31 x=0 y=111.5 w=30 h=5 format=money
text "CRÉDITO:" x=65 y=108 w=40 h=3.5 size=6.5
field A32 x=65 y=111.5 w=30 h=5 format=money
text "FORMA PREFERENCIAL DE PGTO:" x=120 y=108 w=60 h=3.5 size=6.5
field D16 x=120 y=111.5 w=60 h=5
text "REFERÊNCIA:" x=0 y=117 w=55 h=3.5 size=6.5
field A27 x=0 y=120.5 w=55 h=5
text "TELEFONE:" x=65 y=117 w=40 h=3.5 size=6.5
field A30 x=65 y=120.5 w=30 h=5
text "REFERÊNCIA:" x=0 y=126 w=55 h=3.5 size=6.5
field A28 x=0 y=129.5 w=55 h=5
text "TELEFONE:" x=65 y=126 w=40 h=3.5 size=6.5
field A29 x=65 y=129.5 w=30 h=5
text "SERASA:" x=0 y=135 w=40 h=3.5 size=6.5
field A39 x=0 y=138.5 w=10 h=5
text "SPC:" x=30 y=135 w=40 h=3.5 size=6.5
field A40 x=30 y=138.5 w=10 h=5
text "TELE-CHEQUE:" x=65 y=135 w=40 h=3.5 size=6.5
field A41 x=65 y=138.5 w=10 h=5
text "BLOQUEADO:" x=120 y=135 w=40 h=3.5 size=6.5
field A42 x=120 y=138.5 w=10 h=5
text "EMPRESA/EMPREGO:" x=0 y=144 w=60 h=3.5 size=6.5
field D1 x=0 y=147.5 w=60 h=5
text "CARGO:" x=65 y=144 w=50 h=3.5 size=6.5
field D5 x=65 y=147.5 w=50 h=5
text "RENDA:" x=120 y=144 w=40 h=3.5 size=6.5
field D4 x=120 y=147.5 w=30 h=5 format=money
text "ENDEREÇO:" x=0 y=153 w=60 h=3.5 size=6.5
field D2 x=0 y=156.5 w=60 h=5
text "TELEFONE:" x=65 y=153 w=40 h=3.5 size=6.5
field D3 x=65 y=156.5 w=30 h=5
text "DT.ADMISSÃO:" x=120 y=153 w=40 h=3.5 size=6.5
field D13 x=120 y=156.5 w=25 h=5
text "ESTADO CIVIL:" x=0 y=162 w=40 h=3.5 size=6.5
field D6 x=0 y=165.5 w=40 h=5
text "NATURALIDADE:" x=65 y=162 w=50 h=3.5 size=6.5
field D7 x=65 y=165.5 w=50 h=5
text "FILIAÇÃO:" x=120 y=162 w=60 h=3.5 size=6.5
field D17 x=120 y=165.5 w=60 h=5
text "CÔNJUGE:" x=0 y=171 w=60 h=3.5 size=6.5
field D8 x=0 y=174.5 w=60 h=5
text "DT.NASC.:" x=65 y=171 w=40 h=3.5 size=6.5
field D9 x=65 y=174.5 w=25 h=5
field D18 x=120 y=174.5 w=60 h=5
text "CPF:" x=0 y=180 w=40 h=3.5 size=6.5
field D10 x=0 y=183.5 w=30 h=5
text "RG:" x=65 y=180 w=40 h=3.5 size=6.5
field D11 x=65 y=183.5 w=30 h=5
text "EMPRESA/EMPREGO:" x=120 y=180 w=60 h=3.5 size=6.5
field D15 x=120 y=183.5 w=60 h=5
text "CARGO / TELEFONE:" x=0 y=189 w=60 h=3.5 size=6.5
field D14 x=0 y=192.5 w=60 h=5
text "MARGEM PARA TABELA (%):" x=120 y=189 w=40 h=3.5 size=6.5
field D12 x=120 y=192.5 w=30 h=5
text "DT.RETORNO:" x=0 y=198 w=40 h=3.5 size=6.5
field DR x=0 y=201.5 w=25 h=5
text "OBSERVAÇÕES:" x=0 y=207 w=60 h=3.5 size=6.5
field A36 x=0 y=210.5 w=190 h=16 wrap
text "REGISTRO DE CONTATO COM O CLIENTE" x=0 y=228 w=90 h=3.5 size=6.5
field MEMO x=0 y=231.5 w=190 h=15 wrap

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=120 y=1 w=70 h=4 align=right
