CREATE TABLE tabDIYTable116 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F778 varchar(30) NULL,
	F779 nvarchar(20) NULL,
	F780 nvarchar(50) NULL,
	F781 nvarchar(200) NULL,
	F782 int NULL
)

Create CLUSTERED Index tabDIYTable116_ID on tabDIYTable116(ID)
Create NONCLUSTERED Index I_tabDIYTable116_FVR on tabDIYTable116(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
