CREATE TABLE tabDIYTable9 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F164 nvarchar(50) NULL,
	F165 nvarchar(50) NULL,
	F166 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable9_ID on tabDIYTable9(ID,iOrd)
