CREATE TABLE tabDIYTable131 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F844 nvarchar(50) NULL,
	F845 int NULL,
	F846 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable131_ID on tabDIYTable131(ID,iOrd)
